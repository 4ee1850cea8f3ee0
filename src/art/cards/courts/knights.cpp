// The court in plate armour.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

void Armour(const Quill& quill, Card card) {
    const Quill both = quill.Mirrored();
    both.Cloth(kDark, kShoulders, {kScale, kSteel}, 4);
    both.Shape(kSteel, "M0 55H24Q30 80 22 108H0");
    // The breastplate's half outline again, closed and on the plain quill, so that just the right
    // side is shaded.
    quill.Wash(kDark, "M0 55H24Q30 80 22 108H0Z", 0.3);
    both.Wash(kLinen, "M17 66Q22 80 16 100Q18 80 17 66Z", 0.7);
    both.Shape(ColoursOf(card), "M0 72Q6 75 12 73C13 86 7 93 0 97");
    both.Line(kLinen, "M0 75Q5 77.4 9.6 76.2C10 85 6 90.6 0 94", 0.5);
    both.Patch(kLinen, "M0 78 1.4 82.6 6 84 1.4 85.4 0 91");
    // Shoulder plates go from the lowest to the highest, each overlapping the one below along with
    // its gold edge.
    for (const double drop : {15.0, 7.5, 0.0}) {
        const Quill plate = both.At({0, drop});
        plate.Shape(kSteel, "M21 56C36 52 50 60 54 74Q38 66 25 70Q25 62 21 56Z");
        plate.Band(kGold, "M25 69Q38 65 54 73", 2.6, {kDot, kDark});
    }
    both.Wash(kLinen, "M26 57.4Q38 56 46 63Q37 59 26 57.4Z", 0.8);
    quill.Band(kSteel, "M-18 55C-12 72 15 72 21 55", 5, {kDot, kDark});
    quill.Band(kGold, "M-13 53C-8 65 11 65 16 53", 4.6);
}

// Must come before the face, which leaves the mail showing as a border around it.
void Coif(const Quill& quill) {
    quill.Cloth(kSteel, "M37 19C31 30 33 46 36 56Q52 66 70 56C73 44 73 30 67 19Z", {kScale, kDark}, 3.4);
}

// The shell's inner edge runs along the brow and down the near cheek, so the helm can go on after
// the face without hiding it. The gold bead sits at (64, 25), the corner on which the raised visor
// turns.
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

}  // namespace

void Knight(const Quill& quill, Card card) {
    // The veil lies behind everything, so it comes before the armour.
    if (card.rank == kQueen) quill.Shape(ColoursOf(card), "M38 18C26 28 28 46 22 60H82C76 46 78 28 66 18Z");
    Armour(quill.At({50, 0}), card);
    if (card.rank == kQueen) {
        RoyalHead(quill, card);
    } else {
        // There is no call to Neck here, as the coif fills the space beneath the chin. Beard, lips
        // and moustache follow the same order as in KingHead.
        Coif(quill);
        ManFace(quill);
        if (card.rank == kKing) Beard(quill, kLinen, card.suit);
        ManLips(quill);
        // Kings have a linen moustache to match the beard, jacks of black suits a dark one, and
        // jacks of red suits none.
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

}  // namespace art::cards
