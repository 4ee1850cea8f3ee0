// The court in blocks of colour. It faces the viewer, and its parts are drawn about x = 0.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

// The two halves differ in colour, so each is drawn on its own up to x = 0 instead of being
// mirrored. The gold triangle then covers the upper part of their join.
void CubistBody(const Quill& quill, Card card) {
    quill.Shape(ColoursOf(card), "M0 54H-14L-52 66V108H0Z");
    quill.Cloth(card.IsRed() ? kBlue : kRed, "M0 54H14L52 66V108H0Z", {kDot, kLinen}, 5);
    quill.Cloth(kGold, "M-20 56H20L0 98Z", {card.rank == kQueen ? kScale : kLozenge, kRed}, 6);
    quill.Band(kLinen, "M-24 57-4 102", 7, {kBar, kDark});
    quill.Bead(kGold, {-37, 82}, 8);
    quill.Bead(kDark, {-37, 82}, 3.4);
    quill.Shape(kLinen, "M-7 48V58L0 67 7 58V48Z");
}

void CubistHead(const Quill& quill, Card card) {
    // One entry for each suit, in the order of Suit.
    constexpr BySuit<Tone> kShadedHalf{kBlue, kGold, kRed, kBlue};
    const Tone hair = card.suit == Suit::kDiamonds ? kRed : kGold;
    const Quill both = quill.Mirrored();
    // Queens alone use the hair tone. King and jack get a plain kDark block behind the face.
    both.Shape(card.rank == kQueen ? hair : kDark,
               card.rank == kQueen ? "M0 17C24 15 17 34 23 44S18 62 9 55H0" : "M0 20H18L21 46H0");
    if (card.rank == kQueen) both.Line("M16 26C17 38 23 48 17 55", 0.9);
    both.Shape(kLinen, "M0 20H14.6V38C14.6 48 7 54 0 54");
    // Recolours the right half of the face. Its inner edge leaves the axis at y = 30, juts out to
    // x = -5 at y = 42 and returns, which cuts a nose in profile into the frontal face.
    quill.Shape(kShadedHalf[card.suit], "M0 20H14.6V38C14.6 48 7 54 0 54V42H-5L0 30Z");
    if (card.rank == kKing) {
        quill.Shape(kDark, "M-14.6 39-6 44H6L14.6 39V56L0 68-14.6 56Z");
        both.Line(kLinen, "M0 53V63M5 52V59M10 47V55", 0.9);
    }
    both.Shape(kLinen, "M3.4 32Q8 27 12.6 32Q8 36 3.4 32Z");
    both.Pupil({8, 31.6}, 2);
    both.Line("M4 26.4Q8 24 12.4 26.4", 1.2);
    // The mouth must follow the king's beard, which fills the chin from y = 44 down and would
    // cover it.
    both.Shape(card.suit == Suit::kHearts ? kGold : kRed, "M0 45.6 2 44.6 5.4 47Q3 50 0 50");
    both.Line("M0 47.2H5", 0.6);
    if (card.rank != kKing) quill.Bead(kRed, {-9, 40}, 2.6);
}

void CubistHat(const Quill& quill, Card card) {
    if (card.rank == kJack) {
        quill.Shape(kGold, "M6 14 22 2 19 15Z");
        quill.Shape(kRed, "M-22 21-8 6 19 13V21Z");
        return quill.Band(kBlue, "M-18 20H19", 4.4, {kDot, kLinen});
    }
    // The crown stands on its own origin at y = 21, so scaling keeps its base in place. Its 19
    // units of height put the king's tip at y = 2, and the queen's, at 0.8, at 5.8. The band comes
    // last to cover the feet of the points.
    const Quill crown = quill.At({0, 21}, 0, card.rank == kKing ? 1 : 0.8);
    crown.Mirrored().Shape(kRed, "M2 0 10-16 16 0Z");
    crown.Mirrored().Shape(kBlue, "M6 0 21-15 17 0Z");
    crown.Shape(kGold, "M-9 0 0-19 9 0Z");
    crown.Band(kLinen, "M-17.6-1H17.6", 4.6, {kTooth, kDark});
}

}  // namespace

void Cubist(const Quill& quill, Card card) {
    const Quill centered = quill.At({52, 0});
    CubistBody(centered, card);
    CubistHead(centered, card);
    CubistHat(centered, card);
    HeldEmblem(quill, card);
    quill.Band(kDark, kSeam, 6, {kDot, kGold});
}

}  // namespace art::cards
