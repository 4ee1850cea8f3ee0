// The northern court. It faces the viewer, and its parts are drawn about x = 0.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

// `tie` repeats the end of `path`, as in "M6 57 7 72" with {7, 72}: the tassel hangs from there
// and the dark band covers the join.
void Braid(const Quill& quill, std::string_view path, Point tie) {
    quill.Band(kGold, path, 6, {kChevron, kLine});
    quill.At(tie).Shape(kGold, "M-2 0H2L3.4 7 0 5.6-3.4 7Z");
    quill.At(tie).Band(kDark, "M-3 0H3", 2.4);
}

void CarvedFace(const Quill& both) {
    both.Shape(kSkin, "M0 19H13V36C13 46 6 52 0 52");
    both.Shape(kLinen, "M3.4 31.4Q7 27.8 10.6 31.4Q7 34 3.4 31.4Z");
    both.Pupil({7, 31}, 1.6);
    both.Line("M11.4 27.6Q6 24.4 2 28L3.2 38.6Q1.6 40.4 0 40", 1);
}

// Painted from the back: hair, face, beard, then the moustache, and at last the crown with its
// band over the forehead.
void CarvedKing(const Quill& quill, const Quill& both, Card card) {
    both.Shape(kHair, "M0 19H15Q21 36 20 56H0");
    both.Line("M16 26Q18.6 40 17.6 54", 0.6);
    CarvedFace(both);
    both.Shape(kGold, "M0 47Q9 46 13 35C17 50 11 60 0 64");
    both.Line("M12 46Q11 53 7 58M7.6 50Q7 55 4 60M3 50 2 59", 0.6);
    // One braid down the middle needs the plain quill; the mirrored quill turns one call into a
    // pair.
    if (card.IsRed()) {
        Braid(quill, "M0 60V76", {0, 76});
    } else {
        Braid(both, "M6 57 7 72", {7, 72});
    }
    both.Shape(kHair, "M0 41Q8 39 10 45Q12 49 15 48Q8 54 4 46L0 44");
    both.Shape(kGold, "M0 2 4.6 10 9 5 12 11 17.6 6 15 20H0");
    quill.Band(kDark, "M-15.6 19H15.6", 6, {kLozenge, kLinen});
}

void CarvedQueen(const Quill& quill, const Quill& both, Card card) {
    // The wide coloured shape lies behind neck and face, so what stays visible of it frames them.
    both.Shape(ColoursOf(card), "M0 11C18 11 21 28 22 58H0");
    both.Shape(kSkin, "M0 46H6L7 57Q3 61 0 61");
    CarvedFace(both);
    both.Mark("M0 43.4Q2 42.4 4 44.2Q2 46.6 0 46.4");
    both.Wash(kRed, "M6 39C6 35 11.4 35 11.4 39S6 43 6 39Z", 0.35);
    Braid(both, "M14.6 30C17 46 12 58 15 76", {15, 76});
    both.Shape(kGold, "M0 17H14Q19 24 16 34Q10 24 0 21.6");
    both.Shape(kGold, "M0 3Q6 9 4 13Q8 8 12 9L14 17H0");
    quill.Band(kDark, "M-15 18Q0 15 15 18", 4.4, {kDot, kLinen});
}

void CarvedJack(const Quill& quill, const Quill& both, Card card) {
    both.Shape(kGold, "M0 19H15Q19 36 20 50L16 47 14 53H0");
    both.Shape(kSkin, "M0 46H7L8 57Q3 61 0 61");
    CarvedFace(both);
    both.Line("M0 45Q3 45 5 43.6M0 48H1.6", 0.9);
    // Red and black jacks differ in what rises at the sides. Either shape goes down before the
    // helmet, which hides its foot.
    if (card.IsRed()) {
        both.Shape(kLinen, "M12 20Q12 8 24 2Q25 7 22 9Q25 11 21 14Q23 17 18 18Q18 22 12 20Z");
        both.Line("M15 16 22 9M15.6 18 21 14", 0.6);
    } else {
        both.Shape(kLinen, "M11 13Q20 13 20 2C27 10 24 20 13 21Z");
    }
    both.Shape(kSteel, "M0 5C8 7 14 13 14.6 22H0");
    quill.Band(kDark, "M0 5.6V20M-15 22H15", 4, {kDot, kLinen});
}

void RoundShield(const Quill& quill) {
    quill.Bead(kDark, {}, 15);
    quill.Bead(kLinen, {}, 12.4);
    // Petals reach 12.4, the radius of the pale disc, and so end at the dark rim, 15 - 12.4 = 2.6
    // wide.
    Blossom(quill, kRed, 6, "M0 0Q-6-7 0-12.4Q6-7 0 0Z");
    quill.Bead(kGold, {}, 3.6);
}

}  // namespace

void Carving(const Quill& quill, Card card) {
    // Indexed by `rank - kJack`, so the order must stay jack, queen, king.
    constexpr std::array kHeads{CarvedJack, CarvedQueen, CarvedKing};
    const Quill centered = quill.At({52, 0});
    const Quill both = centered.Mirrored();
    both.Cloth(kBlue, kShoulders, {card.IsRed() ? kScale : kTrellis, kLine}, 7);
    both.Shape(kLinen, "M0 53H18L14 108H0");
    centered.Band(kRed, "M0 62V108", 8, {kQuatrefoil, kLinen});
    both.Band(kDark, "M19 55 15 108", 6, {kTooth, kLinen});
    // The mantle comes after the side borders, which start at y = 55, and covers their upper ends.
    both.Shape(kGold, "M10 53C28 54 44 58 52 70L45 68 44 74 38 69 35 75 30 68 26 73 22 66 17 68Z");
    both.Line("M26 60 28 64M33 61 36 66M40 63 43 66", 0.6);
    kHeads[card.rank - kJack](centered, both, card);
    if (card.rank != kQueen) RoundShield(quill.At({17, 82}));
    HeldEmblem(quill, card);
    quill.Band(kDark, kSeam, 7, {kChevron, kLinen});
}

}  // namespace art::cards
