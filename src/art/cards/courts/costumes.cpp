// Courts that dress the traditional faces anew.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

Tone ColoursOf(Card card) {
    return card.IsRed() ? kRed : kBlue;
}

// Drawn about x = 0, as are the other garments, so the caller shifts the quill to the middle of
// the body. Head pieces in the figure's own coordinates, such as `Helm`, take it unshifted.
void Armour(const Quill& quill, Card card) {
    const Quill both = quill.Mirrored();
    both.Cloth(kDark, kShoulders, {kScale, kSteel}, 4);
    both.Shape(kSteel, "M0 55H24Q30 80 22 108H0");
    // The plain quill shades the right half alone, which gives the breastplate a side turned from
    // the light.
    quill.Wash(kDark, "M0 55H24Q30 80 22 108H0Z", 0.3);
    both.Wash(kLinen, "M17 66Q22 80 16 100Q18 80 17 66Z", 0.7);
    both.Shape(ColoursOf(card), "M0 72Q6 75 12 73C13 86 7 93 0 97");
    both.Line(kLinen, "M0 75Q5 77.4 9.6 76.2C10 85 6 90.6 0 94", 0.5);
    both.Patch(kLinen, "M0 78 1.4 82.6 6 84 1.4 85.4 0 91");
    // The lowest shoulder plate is painted first, so the ones above overlap it. The highlight
    // after the loop falls on the top plate.
    for (const double drop : {15.0, 7.5, 0.0}) {
        const Quill plate = both.At({0, drop});
        plate.Shape(kSteel, "M21 56C36 52 50 60 54 74Q38 66 25 70Q25 62 21 56Z");
        plate.Band(kGold, "M25 69Q38 65 54 73", 2.6, {kDot, kDark});
    }
    both.Wash(kLinen, "M26 57.4Q38 56 46 63Q37 59 26 57.4Z", 0.8);
    quill.Band(kSteel, "M-18 55C-12 72 15 72 21 55", 5, {kDot, kDark});
    quill.Band(kGold, "M-13 53C-8 65 11 65 16 53", 4.6);
}

void Coif(const Quill& quill) {
    quill.Cloth(kSteel, "M37 19C31 30 33 46 36 56Q52 66 70 56C73 44 73 30 67 19Z", {kScale, kDark}, 3.4);
}

// Plume first, then the steel over its root, then the raised visor. The face must be there
// already, since the shell leaves it open and lies over the coif.
void Helm(const Quill& quill, Card card) {
    quill.Shape(ColoursOf(card), "M54 10C56-2 78 0 78 16C78 26 74 32 78 40C68 36 72 20 62 14Z");
    quill.Line("M58 8C66 2 76 10 74 26M62 11Q71 12 72 22", 0.45);
    quill.Shape(kSteel, "M36 28C34 14 42 8 52 8S71 16 70 30L73 52Q64 54 59 48L61 27Q48 21 36 28Z");
    quill.Wash(kDark, "M58 9C68 14 70 22 70 30L73 52 66 52Q68 24 58 9Z", 0.3);
    quill.Shape(kLinen, "M64 25C56 12 44 10 38 11L28 19Q34 24 40 23.6Q52 22 64 25Z");
    quill.Line("M36 15 38 20M40 14 42 20M44 14.6 46 20M48 16 49.6 20", 1);
    quill.Bead(kGold, {64, 25}, 2.6);
    quill.Beads(kGold, "M61.6 47Q66 51 71 50", 1);
}

void Coat(const Quill& quill, Card card) {
    const Quill both = quill.Mirrored();
    both.Cloth(ColoursOf(card), kShoulders, {kLily, kGold}, 6);
    both.Cloth(kLinen, "M0 53H13L17 108H0", {kQuatrefoil, kGold}, 4);
    quill.Beads(kGold, "M0 72V102", 1.4);
    // A king wears a cape and a long string of beads over the coat; the jack gets the buttoned
    // front and borders.
    if (card.rank == kKing) {
        both.Cloth(kLinen, "M12 53C28 55 46 60 54 74Q36 84 16 74Z", {kSparkle, kDark}, 4);
        quill.Beads(kGold, "M-32 60C-24 90 24 90 32 60", 2);
    } else {
        both.Band(kGold, "M22 76H32M22.6 83H33M23 90H34M23.6 97H35", 2.6);
        both.Band(kGold, "M15 54Q18 80 18 108", 6, {kLaurel, kDark});
        both.Band(kGold, "M28 60Q40 62 48 70", 7, {kBar, kHair});
    }
    // `drop` is a double, so `drop / 40` gives 0.25, 0.125 and 0. The lowest frill is the largest
    // and goes down first, with the smaller ones over it.
    for (const double drop : {10, 5, 0}) {
        quill.At({0, 55 + drop}, 0, 1 + drop / 40)
            .Mirrored()
            .Shape(kLinen, "M0-2H4L7.6 6Q6 9 4 7Q2 10.4 0 8");
    }
    quill.Band(kLinen, "M-6.4 52.6Q2 58 12 51.6", 4);
}

void Gown(const Quill& quill, Card card) {
    const Quill both = quill.Mirrored();
    // The skin is laid well past the neckline; the bodice on top cuts it to shape, and the beads
    // cover the edge.
    both.Shape(kSkin, "M0 52H8Q16 58 30 60L32 80H0");
    both.Cloth(ColoursOf(card), "M0 74Q18 74 28 60C42 56 54 68 54 82V108H0", {kLily, kGold}, 6);
    both.Line("M28 64Q32 84 22 108", 0.7);
    both.Cloth(kLinen, "M0 74H15L5 108H0", {kTrellis, kGold}, 5);
    quill.Beads(kLinen, "M-30 60Q-19 74 0 74Q19 74 30 60", 2.6);
    for (const double y : {78, 87}) {
        both.At({0, y}).Shape(kGold, "M0 0Q8-6 8 0Q8 5 0 0Z");
        quill.Bead(ColoursOf(card), {0, y}, 1.6);
    }
}

// Hair goes behind the neck and face first, then again in front, where the second shape covers the
// top of the forehead.
void PiledWig(const Quill& quill, Card card) {
    quill.Shape(kHair, "M38 36C28 26 32 6 50 5C70 4 78 24 66 42Z");
    Neck(quill);
    quill.Patch(kSkin, "M43 56.4H63V60H43Z");
    QueenFace(quill);
    quill.Shape(kHair, "M37.6 30C32 18 38 7 51 7C66 7 72 22 64 34C62 26 56 21.6 48 22Q40 22 37.6 30Z");
    quill.Line("M41 23Q38 15 44 10M45 21Q44 14 48 9M50 21Q52 14 52 9M55 22Q59 16 57 10M60 25Q65 19 62 13",
               0.4);
    // The first curl names `Point` because the list takes its element type from it. Going upwards
    // on either side, a curl overlaps the one beneath.
    for (const Point curl :
         {Point{69, 53}, {67.6, 46.6}, {67, 39.6}, {68, 32.4}, {69, 25}, {34, 33}, {33.6, 26}})
        Curl(quill, kHair, curl, 3.7);
    Headgear(quill.At({53, 11}, 6, 0.58), card);
    quill.Pupil({55.6, 41.6}, 0.55);
    quill.Beads(kLinen, "M44 57Q52 65 62.4 56", 1.3);
    quill.Bead(ColoursOf(card), {52.4, 64}, 2);
}

void Periwig(const Quill& quill, Card card) {
    const Tone hair = card.IsRed() ? kHair : kSteel;
    quill.Shape(hair, "M38 18H66L76 58H29Z");
    // From row 6 up to row 0, so that upper curls overlap lower ones. The columns spread
    // downwards: x runs from 35.6 to 31.4 on the left and from 70 to 76 on the right.
    for (int row = 6; row >= 0; --row) {
        const double y = 23 + row * 6.0;
        Curl(quill, hair, {35.6 - row * 0.7, y}, 3.8);
        Curl(quill, hair, {70 + row * 1.0, y}, 3.8);
    }
    Neck(quill);
    ManFace(quill);
    // This column waits for the face, because it falls over the cheek's edge; the lips and
    // moustache follow.
    for (int row = 5; row >= 0; --row) Curl(quill, hair, {64 + row * 0.7, 25 + row * 6.0}, 3.6);
    ManLips(quill);
    quill.Mark(
        "M47 40.6Q42 42.6 39 39.6Q41 44.4 47.2 41.8Q54 44.6 57 39.4Q53 42.6 47 40.6ZM45.8 47.6H49.8L47.6 54Z");
    Headgear(quill.At(kBrow), card);
}

void Tricorn(const Quill& quill, Card card) {
    quill.Shape(kDark, "M64 46Q78 40 76 48Q78 58 66 50Z");
    ProfileFace(quill);
    quill.Shape(kHair, "M46 19H67C73 28 70 42 63 48C56 44 55 30 46 19Z");
    // The two rolls of hair differ in outline, so the height picks the path: 30 takes the first,
    // 36.6 the second. The curl closes the roll at its left end.
    for (const double y : {30.0, 36.6}) {
        quill.Shape(kHair, y < 33 ? "M56 27H67Q71 30 67 33.2H56Z" : "M57 33.4H66Q70 36.6 66 39.8H57Z");
        Curl(quill, kHair, {56.4, y}, 3.2);
    }
    quill.Shape(kDark, "M40 14C42 2 62 2 66 14Z");
    // The beads run 2 above the brim's edge and go down before it, so that the brim covers their
    // lower part.
    quill.Beads(kLinen, "M30 16Q42 14 52 6Q64 14 77 14", 2);
    quill.Shape(kDark, "M28 18Q42 16 52 8Q64 16 78 16Q72 25 56 22Q40 25 28 18Z");
    quill.Line(kGold, "M30 18.6Q42 17 52 9.6Q64 17.4 76 17", 1.2);
    Blossom(quill.At({60, 18}), ColoursOf(card), 8, "M0 0Q-3-4 0-4.4Q3-4 0 0Z");
    quill.Bead(kGold, {60, 18}, 1.3);
}

void Shroud(const Quill& quill, Card card) {
    const Quill both = quill.Mirrored();
    both.Cloth(kDark, kShoulders, {kCrescent, kBlue}, 5);
    both.Shape(ColoursOf(card), "M0 53H16L22 108H0");
    if (card.rank == kKing) {
        // Mirrored, the bands become ribs, and the upright one over x = 0 hides where they meet.
        both.Band(kLinen, "M0 66Q9 63 15 69M0 72Q10 69 16 76M0 78Q10 76 16 83M0 84Q9 83 15 90", 2.8);
        quill.Band(kLinen, "M0 56V92", 3.6, {kBar, kSteel});
    } else {
        // The zigzag crosses x = 0, so with its mirror image it forms crossed lacing.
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
    both.Shape(kLinen, "M0 18H13.6C16 25 14.4 30 13.6 33Q15.6 39 9.6 41L7.6 47H0");
    both.Wash(kBlue, "M13.6 21Q10 27 13.4 33ZM13.6 38Q9 37.6 8 42Z", 0.5);
    both.Shape(kDark, "M2.2 30.4Q6 26.6 11 27.6C13 35 4 38 2.2 30.4ZM0 35Q3.4 39.6 2.4 41L0 40.2");
    both.Patch(kRed, "M6.8 29.2 8.4 31.2 6.8 33.2 5.2 31.2Z");
    both.Line("M0 44V50.4M2.6 44V50.2M5.2 43.8V49.6M0 47H7.6M1.6 27Q6 24 11 25.4", 0.55);
}

void MaskedLady(const Quill& quill, Card card) {
    // The head is that of the queen of spades whatever `card` is; the mask's colour is what
    // varies. The mask covers the eyes, hence the new pupils.
    RoyalHead(quill, {kQueen, Suit::kSpades});
    quill.Shape(ColoursOf(card), "M34 23Q41 26 47.6 28.6Q56 25 68 21C66 34 58 39 47.6 33C42 38 36 34 34 23Z");
    quill.Patch(kLinen,
                "M39.4 30Q43 28.8 45.2 31.8Q41 33.6 39.4 30ZM51 31.8Q54.6 27.8 59.6 29.6Q56.6 34.2 51 31.8Z");
    quill.Pupil({42.4, 31}, 1.3);
    quill.Pupil({54.6, 30.9}, 1.45);
}

void Hooded(const Quill& quill, Card card) {
    quill.Shape(kBlue, "M66 4C50 4 34 12 32 34Q30 50 26 57Q50 72 77 57C70 44 76 28 66 14Q64 8 66 4Z");
    // The dark lining frames the face; the wash across its brow is the hood's shadow, and the eyes
    // go on after it to stay bright.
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

void Knight(const Quill& quill, Card card) {
    // Lies behind the armour, so it must come before it.
    if (card.rank == kQueen) quill.Shape(ColoursOf(card), "M38 18C26 28 28 46 22 60H82C76 46 78 28 66 18Z");
    Armour(quill.At({50, 0}), card);
    if (card.rank == kQueen) {
        RoyalHead(quill, card);
    } else {
        Coif(quill);
        ManFace(quill);
        // The beard lies between face and lips, so the mouth stays visible. Moustaches go to
        // kings, in linen, and to black jacks, dark; red jacks have none.
        if (card.rank == kKing) Beard(quill, kLinen, card.suit);
        ManLips(quill);
        if (card.rank == kKing || !card.IsRed()) Moustache(quill, card.rank == kKing ? kLinen : kDark);
    }
    if (card.rank == kJack) {
        Helm(quill, card);
    } else {
        Headgear(quill.At(kBrow), card);
    }
    HeldEmblem(quill, card, kSteel, kSteel);
    quill.Band(ColoursOf(card), kSeam, 7, {kChevron, kLinen});
}

void Courtier(const Quill& quill, Card card) {
    const Quill centered = quill.At({50, 0});
    if (card.rank == kQueen) {
        Gown(centered, card);
        PiledWig(quill, card);
    } else if (card.rank == kKing) {
        Coat(centered, card);
        Periwig(quill, card);
    } else {
        // The jack's head precedes the coat, whose collar then covers the neck. King and queen are
        // dressed first, because their wigs hang over the shoulders.
        Tricorn(quill, card);
        Coat(centered, card);
    }
    Arm(quill, card);
    quill.Band(kGold, kSeam, 7, {kLaurel, ColoursOf(card)});
}

void Spectre(const Quill& quill, Card card) {
    // Stands behind shroud and head, so it goes first. Jacks go without and get the hood instead.
    if (card.rank != kJack) BatCollar(quill.At({52, 0}), card);
    Shroud(quill.At({50, 0}), card);
    if (card.rank == kKing) Skull(quill.At({52, 0}));
    if (card.rank == kQueen) MaskedLady(quill, card);
    if (card.rank == kJack) {
        Hooded(quill, card);
    } else {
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
    quill.Line(
        "M36 54C34 76 16 86 4 104M44 60C42 80 30 88 22 104M64 55C62 78 46 86 40 104M72 57C72 78 60 86 56 102M20 60Q16 78 0 90",
        0.4);
    quill.Band(kBlue, "M34 54C40 70 64 70 70 54", 5, {kSparkle, kLinen});
    RoyalHead(quill, card);
    Headgear(quill.At(kBrow), card);
    HeldEmblem(quill, card);
    // The band goes last, over garment and emblem where they reach the seam.
    quill.Band(kDark, kSeam, 7, {kCrescent, kLinen});
}

}  // namespace art::cards
