// The courts of the night: the haunted one, and the one among the stars.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

// Expects a quill centred on the body. The panel goes over the cloth, the ribs or lacing over the
// panel, and the band and jagged cape last, to cover the panel's edge.
void Shroud(const Quill& quill, Card card) {
    const Quill both = quill.Mirrored();
    both.Cloth(kDark, kShoulders, {kCrescent, kBlue}, 5);
    both.Shape(ColoursOf(card), "M0 53H16L22 108H0");
    if (card.rank == kKing) {
        both.Band(kLinen, "M0 66Q9 63 15 69M0 72Q10 69 16 76M0 78Q10 76 16 83M0 84Q9 83 15 90", 2.8);
        // Laid after the ribs, so that it covers the middle, where their two halves meet.
        quill.Band(kLinen, "M0 56V92", 3.6, {kBar, kSteel});
    } else {
        // The zigzag crosses the axis, so it and its mirror image cross each other and make a
        // lacing.
        both.Line(kSteel, "M-7 70 6 77-5 84 4 91-3 98", 0.7);
    }
    both.Band(kBlue, "M15 54Q20 80 17 108", 7, {kChevron, kDark});
    both.Shape(kBlue, "M13 54C28 56 46 60 54 74L47 71 44 79 38 71 33 80 29 70 22 76Z");
}

void BatCollar(const Quill& quill, Card card) {
    const Quill both = quill.Mirrored();
    both.Shape(ColoursOf(card), "M0 40 22 24Q22 34 29 38Q23 44 28 51Q20 52 17 60H0");
    both.Line(kDark, "M8 56 22 25M10 57 28.4 38.4M12 58 27 51", 0.7);
}

void Skull(const Quill& quill) {
    const Quill both = quill.Mirrored();
    both.Shape(kLinen, "M0 42H10.4L9.6 51Q5 57 0 56.6");
    // The upper skull reaches down to y = 47 over a jaw that starts at 42, so the jaw must be
    // drawn first. The teeth then go over both.
    both.Shape(kLinen, "M0 18H13.6C16 25 14.4 30 13.6 33Q15.6 39 9.6 41L7.6 47H0");
    both.Wash(kBlue, "M13.6 21Q10 27 13.4 33ZM13.6 38Q9 37.6 8 42Z", 0.5);
    both.Shape(kDark, "M2.2 30.4Q6 26.6 11 27.6C13 35 4 38 2.2 30.4ZM0 35Q3.4 39.6 2.4 41L0 40.2");
    both.Patch(kRed, "M6.8 29.2 8.4 31.2 6.8 33.2 5.2 31.2Z");
    both.Line("M0 44V50.4M2.6 44V50.2M5.2 43.8V49.6M0 47H7.6M1.6 27Q6 24 11 25.4", 0.55);
}

void MaskedLady(const Quill& quill, Card card) {
    // The head is the queen of spades' for every suit; only the mask takes the card's own colour.
    RoyalHead(quill, {kQueen, Suit::kSpades});
    quill.Shape(ColoursOf(card), "M34 23Q41 26 47.6 28.6Q56 25 68 21C66 34 58 39 47.6 33C42 38 36 34 34 23Z");
    quill.Patch(kLinen,
                "M39.4 30Q43 28.8 45.2 31.8Q41 33.6 39.4 30ZM51 31.8Q54.6 27.8 59.6 29.6Q56.6 34.2 51 31.8Z");
    // The face is turned, so the eyes are not a mirrored pair: each has its own place and size.
    quill.Pupil({42.4, 31}, 1.3);
    quill.Pupil({54.6, 30.9}, 1.45);
}

// Stands in for both head and crown. Hood, dark opening and face are stacked from back to front,
// and the gold band comes after them to trim the opening.
void Hooded(const Quill& quill, Card card) {
    quill.Shape(kBlue, "M66 4C50 4 34 12 32 34Q30 50 26 57Q50 72 77 57C70 44 76 28 66 14Q64 8 66 4Z");
    quill.Shape(kDark, "M48 15C38 22 34 38 37 50Q48 64 64 52C68 36 60 22 48 15Z");
    quill.Shape(kSkin, "M38.4 36Q48 31 62.6 37C61 46 54 52 48.6 52C43 52 39 44 38.4 36Z");
    quill.Wash(kDark, "M38 35Q48 30 63 36L62 40Q48 35 39 40Z", 0.6);
    quill.Line("M46 34 43.8 38.4Q46 40.4 49 39", 0.7);
    quill.Line("M43.4 44Q48 46 54 42.6", 0.7);
    quill.Patch(card.IsRed() ? kRed : kGold,
                "M39.6 28.6 45.4 31Q41 33 39.6 28.6ZM50.6 31 58.6 28.4Q56 33.4 50.6 31Z");
    quill.Band(kGold, "M37 51C33 38 37 22 48 14C61 22 69 36 64.6 53", 2, {kDot, kDark});
    quill.Line(kDark, "M58 10Q70 26 69 50M32 56Q50 68 72 56", 0.6);
    quill.Bead(kGold, {50, 61}, 3);
}

}  // namespace

// The collar must lie behind the shroud and the head, so it goes first. A jack has neither collar
// nor crown, as his hood takes their place.
void Spectre(const Quill& quill, Card card) {
    if (card.rank != kJack) BatCollar(quill.At({52, 0}), card);
    Shroud(quill.At({50, 0}), card);
    if (card.rank == kKing) Skull(quill.At({52, 0}));
    if (card.rank == kQueen) MaskedLady(quill, card);
    if (card.rank == kJack) {
        Hooded(quill, card);
    } else {
        // The half crowns are drawn about the middle of the rim, so they need a mirrored quill at
        // the brow. The king's tallest point rises 19 above it, to y = 1.4 on the card.
        const Quill crown = quill.At(kBrow).Mirrored();
        crown.Shape(kDark, card.rank == kKing ? "M0-19 3-6 8-16 9.6-5 19-16 15 1.4H0"
                                              : "M0-17Q2-5 7-11Q8-3 17-10L15 1.4H0");
        crown.Shape(kRed, "M0-6 2-2.6 0 .4M9-3.4 10.4-1.4 9 .4 7.6-1.4Z");
    }
    HeldEmblem(quill, card, kLinen);
    quill.Band(kDark, kSeam, 6, {kLozenge, kGold});
}

void SkyFigure(const Quill& quill, Card card) {
    quill.At({50, 0}).Mirrored().Shape(kDark, kShoulders);
    // The folds are not symmetrical, so they use the card's own coordinates and the plain quill,
    // unlike the shoulders beneath them.
    quill.Line(
        "M36 54C34 76 16 86 4 104M44 60C42 80 30 88 22 104M64 55C62 78 46 86 40 104M72 57C72 78 60 86 56 102M20 60Q16 78 0 90",
        0.4);
    quill.Band(kBlue, "M34 54C40 70 64 70 70 54", 5, {kSparkle, kLinen});
    RoyalHead(quill, card);
    Headgear(quill.At(kBrow), card);
    HeldEmblem(quill, card);
    quill.Band(kDark, kSeam, 7, {kCrescent, kLinen});
}

}  // namespace art::cards
