// Courts that face the viewer, in styles of their own. Each is drawn about x = 0.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

// `tie` must be the point where `path` ends: the tassel hangs 7 below it and the dark knot covers
// the join. On a mirrored quill this makes a pair, so a tie at x = 7 also appears at -7.
void Braid(const Quill& quill, std::string_view path, Point tie) {
    quill.Band(kGold, path, 6, {kChevron, kLine});
    quill.At(tie).Shape(kGold, "M-2 0H2L3.4 7 0 5.6-3.4 7Z");
    quill.At(tie).Band(kDark, "M-3 0H3", 2.4);
}

// Needs a mirrored quill, since it holds one eye and half a nose. The brow and nose line ends on
// the axis at y = 40, where it meets its mirror image.
void CarvedFace(const Quill& both) {
    both.Shape(kSkin, "M0 19H13V36C13 46 6 52 0 52");
    both.Shape(kLinen, "M3.4 31.4Q7 27.8 10.6 31.4Q7 34 3.4 31.4Z");
    both.Pupil({7, 31}, 1.6);
    both.Line("M11.4 27.6Q6 24.4 2 28L3.2 38.6Q1.6 40.4 0 40", 1);
}

void CarvedKing(const Quill& quill, const Quill& both, Card card) {
    both.Shape(kHair, "M0 19H15Q21 36 20 56H0");
    both.Line("M16 26Q18.6 40 17.6 54", 0.6);
    CarvedFace(both);
    both.Shape(kGold, "M0 47Q9 46 13 35C17 50 11 60 0 64");
    both.Line("M12 46Q11 53 7 58M7.6 50Q7 55 4 60M3 50 2 59", 0.6);
    // A red king has one plait down the middle, drawn with the plain quill because a mirrored one
    // would lay it twice. A black king has a pair, tied 7 to each side. Both come after the beard
    // they hang from and before the moustache.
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
    both.Shape(card.IsRed() ? kRed : kBlue, "M0 11C18 11 21 28 22 58H0");
    both.Shape(kSkin, "M0 46H6L7 57Q3 61 0 61");
    CarvedFace(both);
    both.Mark("M0 43.4Q2 42.4 4 44.2Q2 46.6 0 46.4");
    both.Wash(kRed, "M6 39C6 35 11.4 35 11.4 39S6 43 6 39Z", 0.35);
    Braid(both, "M14.6 30C17 46 12 58 15 76", {15, 76});
    // Follows the braids, whose upper ends at y = 30 it covers with side pieces that reach down to
    // 34.
    both.Shape(kGold, "M0 17H14Q19 24 16 34Q10 24 0 21.6");
    both.Shape(kGold, "M0 3Q6 9 4 13Q8 8 12 9L14 17H0");
    quill.Band(kDark, "M-15 18Q0 15 15 18", 4.4, {kDot, kLinen});
}

void CarvedJack(const Quill& quill, const Quill& both, Card card) {
    both.Shape(kGold, "M0 19H15Q19 36 20 50L16 47 14 53H0");
    both.Shape(kSkin, "M0 46H7L8 57Q3 61 0 61");
    CarvedFace(both);
    both.Line("M0 45Q3 45 5 43.6M0 48H1.6", 0.9);
    if (card.IsRed()) {
        both.Shape(kLinen, "M12 20Q12 8 24 2Q25 7 22 9Q25 11 21 14Q23 17 18 18Q18 22 12 20Z");
        both.Line("M15 16 22 9M15.6 18 21 14", 0.6);
    } else {
        both.Shape(kLinen, "M11 13Q20 13 20 2C27 10 24 20 13 21Z");
    }
    // The helmet goes over the inner ends of the wings or horns drawn just before, so they seem to
    // grow from behind it.
    both.Shape(kSteel, "M0 5C8 7 14 13 14.6 22H0");
    // Both strips are one path, so the outlines of both are laid before the colour of either, and
    // no line cuts through where the upright meets the rim.
    quill.Band(kDark, "M0 5.6V20M-15 22H15", 4, {kDot, kLinen});
}

void RoundShield(const Quill& quill) {
    quill.Bead(kDark, {}, 15);
    quill.Bead(kLinen, {}, 12.4);
    // The petals are 12.4 long, just the radius of the pale disc, so they reach the dark rim. The
    // gold boss afterwards hides where they meet.
    Blossom(quill, kRed, 5, "M0 0Q-5-6 0-12.4Q4-12 7-10.2Q1-7 0 0Z");
    quill.Bead(kGold, {}, 3.6);
}

void DecoFace(const Quill& both) {
    both.Shape(kSkin, "M0 46H5.4Q5 56 12 59L0 72");
    both.Shape(kSkin, "M0 20H12C13.6 36 10 48 0 53");
    both.Line("M11 28.6Q5 24 2 30L1.8 39.6 0 40.8", 0.7);
    both.Line("M3.8 32Q7 35.4 10.6 31.6M6 33.6 5.6 35M8.2 33.4 8.6 34.8", 0.7);
    both.Line("M0 44.2Q1.4 43 3.8 45Q1.8 47.4 0 47.2M0 45.3 3.8 45", 0.55);
}

void DecoRobe(const Quill& both, Card card) {
    both.Shape(kDark, card.rank == kQueen ? "M0 54H8C30 58 44 74 46 108H0" : "M0 54H10L42 63 48 108H0");
    // Each fold lies 7 below the last, so the fifth is 28 lower: the straight one then runs from y
    // = 104 on the axis to 88 at x = 25, still above the hem at 108. The halves meet as a V, and
    // all end on the upright line at 25.
    for (int i = 0; i < 5; ++i) {
        const Quill fold = both.At({0, i * 7.0});
        fold.Line(card.IsRed() ? "M0 74C12 74 22 68 25 60" : "M0 76 25 60", 0.55);
    }
    both.Line("M25 60V108M30 64V108M35 68V108M40 80V108", 0.55);
    both.Shape(kDark, "M0 70 4 76 0 82");
}

// Goes from the outermost pair inwards, so that each blade overlaps its outer neighbour and the
// middle one lies on top. A reach of 4 and a step of 17 give nine blades out to 68 degrees on
// either side, the last at 0.76 of full size.
void Fan(const Quill& quill, int reach, double step, std::string_view blade) {
    for (int i = reach; i >= 0; --i) {
        for (const int side : {i, -i}) quill.At({}, side * step, 1 - i * 0.06).Shape(kDark, blade);
    }
}

// Hair, beard and headgear all take the same dark ink, so only outlines and feature lines tell
// them apart. Whatever belongs behind the face is drawn before DecoFace, and whatever frames it
// afterwards.
void DecoHead(const Quill& quill, const Quill& both, Card card) {
    if (card.rank == kKing) {
        both.Shape(kDark, "M0 20H16L19 52H0");
        both.Line("M14 22 16 52", 0.55);
        DecoFace(both);
        both.Shape(kDark, "M0 49 8 46 12 37 13 52 0 72");
        both.Line("M0 54 10 48M0 60 11 50M0 66 12 52M0 42.4Q6 41 9 45", 0.55);
        both.Shape(kDark, "M0 2 4 12 9 5 11 13 18 7 14 22H0");
        both.Line("M0 18.6H14.8M0 8V18.6M8.4 11 7 18.6", 0.55);
    } else if (card.rank == kQueen) {
        Fan(quill.At({0, 26}), 4, 17, "M0 0C-6-14-4-21 0-24C4-21 6-14 0 0ZM0-12V-20");
        both.Shape(kDark, "M0 15C16 15 20 32 17 44Q12 48 6 46H0");
        DecoFace(both);
        both.Shape(kDark, "M0 15C14 15 18 28 15 40Q9 42 12 34Q12 25 0 22");
        quill.Band(kDark, "M-15 25Q0 15 15 25", 3.4, {kDot, kGold});
        both.Line("M14 46V52L16 55 14 58 12 55 14 52", 0.55);
    } else {
        // The turn of 35 degrees tilts the whole fan, so its three blades point to 17, 35 and 53
        // degrees. The cap drawn later covers their base.
        Fan(quill.At({10, 19}, 35), 1, 18, "M0 0C-5-10-3-16 0-21C3-16 5-10 0 0ZM0-5V-16");
        both.Shape(kDark, "M0 20H14Q19 34 16 45H0");
        DecoFace(both);
        quill.Shape(kDark, "M-13 24C-24 18-16 9 0 9S22 16 13 22Z");
        quill.Line("M-14 20.6Q0 17 15 18.4M-9 19Q-9 13-4 9.4M-1 18Q0 13 4 9.4", 0.55);
    }
}

// Made almost wholly of patches, which have no outline, so parts are told apart by colour and by
// what covers what. Back hair comes before the neck, and fringe, beard and crown come after the
// face.
void GeometricHead(const Quill& quill, const Quill& both, Card card, Tone cap) {
    if (card.rank == kQueen) both.Patch(kDark, "M0 18C11 18 19 26 19 37V60H0");
    both.Patch(kSkin, "M0 50H5V60Q3 64 0 64");
    both.Patch(kSkin, "M0 22H13.6V40C13.6 48 7 54 0 54");
    if (card.rank == kKing) {
        both.Patch(kDark, "M0 43Q7 40 13.6 40V22H16.6V48L0 68");
        both.Patch(kLinen, "M0 47H4Q3.4 50.6 0 50.6");
        both.Patch(kGold, "M0 4 8 14 16.6 5V24H0");
    } else if (card.rank == kQueen) {
        both.Patch(kDark, "M0 20H15V35C8 34 2 29 0 23");
        both.Patch(kRed, "M0 46H3.6Q3 49.4 0 49.4");
        both.Patch(kGold, "M0 8 5.6 15 12 10 10 20H0");
        quill.Bead(kGold, {0, 5}, 1.8);
    } else {
        both.Patch(kDark, "M0 22H17V44Q13.6 44 12 40V28H0");
        both.Line("M0 48Q2.4 48 4 46.4", 1.1);
        quill.Patch(kGold, "M4 16C4 7 11 3 20 3C20 11 14 16 4 16Z");
        quill.Patch(cap, "M-19 24C-19 7 17 7 17 24Z");
    }
    both.Line("M4 35.6Q6.6 38.2 9.2 35.6", 1.1);
    // Uses the plain quill so that only one side of the nose is shaded. The blush below is
    // mirrored, but a king has none because his beard fills that place.
    quill.Wash(kRed, "M0 35 2.6 42.4H0Z", 0.45);
    if (card.rank != kKing) both.Wash(kRed, "M6.6 43C6.6 39.6 11.6 39.6 11.6 43S6.6 46.4 6.6 43Z", 0.3);
}

// Depends on the rank alone, not on the suit. The hand comes last, so that it closes over the
// staff.
void GeometricEmblem(const Quill& quill, Card card) {
    quill.Line(kDark, "M0 28V86", 1.3);
    if (card.rank == kKing) quill.Mirrored().Patch(kDark, "M0 12 2.4 17V65H7V67.4H0");
    if (card.rank == kJack) quill.Mirrored().Patch(kDark, "M0 14 4 25 0 32");
    if (card.rank == kQueen) {
        quill.Mirrored().Patch(kRed, "M0 25 6.6 19V27Q6 34 0 34");
        quill.Patch(kGold, "M0 52Q0 43 8 43Q8 52 0 52Z");
    }
    quill.Bead(kSkin, {0, 74}, 4.4);
}

void CubistBody(const Quill& quill, Card card) {
    // The two halves of the body differ, so they are drawn separately, each up to x = 0. Black
    // suits have blue on the left and patterned red on the right; red suits swap them. The gold
    // triangle then covers the upper part of the join.
    const bool swapped = card.IsRed();
    quill.Shape(swapped ? kRed : kBlue, "M0 54H-14L-52 66V108H0Z");
    quill.Cloth(swapped ? kBlue : kRed, "M0 54H14L52 66V108H0Z", {kDot, kLinen}, 5);
    quill.Cloth(kGold, "M-20 56H20L0 98Z", {card.rank == kQueen ? kScale : kLozenge, kRed}, 6);
    quill.Band(kLinen, "M-24 57-4 102", 7, {kBar, kDark});
    quill.Bead(kGold, {-37, 82}, 8);
    quill.Bead(kDark, {-37, 82}, 3.4);
    quill.Shape(kLinen, "M-7 48V58L0 67 7 58V48Z");
}

void CubistHead(const Quill& quill, Card card) {
    constexpr BySuit<Tone> kShadedHalf{kBlue, kGold, kRed, kBlue};
    const Tone hair = card.suit == Suit::kDiamonds ? kRed : kGold;
    const Quill both = quill.Mirrored();
    both.Shape(card.rank == kQueen ? hair : kDark,
               card.rank == kQueen ? "M0 17C24 15 17 34 23 44S18 62 9 55H0" : "M0 20H18L21 46H0");
    if (card.rank == kQueen) both.Line("M16 26C17 38 23 48 17 55", 0.9);
    both.Shape(kLinen, "M0 20H14.6V38C14.6 48 7 54 0 54");
    // Covers the right half of the pale face and juts 5 to the left between y = 30 and 42, which
    // gives a nose in profile on a face seen from the front. It must come before the eyes, which
    // lie on both halves.
    quill.Shape(kShadedHalf[card.suit], "M0 20H14.6V38C14.6 48 7 54 0 54V42H-5L0 30Z");
    if (card.rank == kKing) {
        // One piece on the plain quill, so the beard runs unbroken across the two halves of the
        // face.
        quill.Shape(kDark, "M-14.6 39-6 44H6L14.6 39V56L0 68-14.6 56Z");
        both.Line(kLinen, "M0 53V63M5 52V59M10 47V55", 0.9);
    }
    both.Shape(kLinen, "M3.4 32Q8 27 12.6 32Q8 36 3.4 32Z");
    both.Pupil({8, 31.6}, 2);
    both.Line("M4 26.4Q8 24 12.4 26.4", 1.2);
    both.Shape(card.suit == Suit::kHearts ? kGold : kRed, "M0 45.6 2 44.6 5.4 47Q3 50 0 50");
    both.Line("M0 47.2H5", 0.6);
    // Only one cheek has this spot. On a king it would run into the beard.
    if (card.rank != kKing) quill.Bead(kRed, {-9, 40}, 2.6);
}

void CubistHat(const Quill& quill, Card card) {
    if (card.rank == kJack) {
        quill.Shape(kGold, "M6 14 22 2 19 15Z");
        quill.Shape(kRed, "M-22 21-8 6 19 13V21Z");
        return quill.Band(kBlue, "M-18 20H19", 4.4, {kDot, kLinen});
    }
    // Scaled about the middle of the rim, so a queen's smaller crown still sits at y = 21. Its top
    // is at 5.8, where a king's is at 2. The band keeps its full width, as scaling does not touch
    // line widths.
    const Quill crown = quill.At({0, 21}, 0, card.rank == kKing ? 1 : 0.8);
    crown.Mirrored().Shape(kRed, "M2 0 10-16 16 0Z");
    crown.Mirrored().Shape(kBlue, "M6 0 21-15 17 0Z");
    crown.Shape(kGold, "M-9 0 0-19 9 0Z");
    crown.Band(kLinen, "M-17.6-1H17.6", 4.6, {kTooth, kDark});
}

}  // namespace

// Takes court cards only: the rank less kJack is the index into kHeads, whose order must stay
// jack, queen, king. The heads get both quills because they mix mirrored parts with parts that
// cross the axis.
void Carving(const Quill& quill, Card card) {
    constexpr std::array kHeads{CarvedJack, CarvedQueen, CarvedKing};
    const Quill centered = quill.At({52, 0});
    const Quill both = centered.Mirrored();
    both.Cloth(kBlue, kShoulders, {card.IsRed() ? kScale : kTrellis, kLine}, 7);
    both.Shape(kLinen, "M0 53H18L14 108H0");
    centered.Band(kRed, "M0 62V108", 8, {kQuatrefoil, kLinen});
    both.Band(kDark, "M19 55 15 108", 6, {kTooth, kLinen});
    both.Shape(kGold, "M10 53C28 54 44 58 52 70L45 68 44 74 38 69 35 75 30 68 26 73 22 66 17 68Z");
    both.Line("M26 60 28 64M33 61 36 66M40 63 43 66", 0.6);
    kHeads[card.rank - kJack](centered, both, card);
    if (card.rank != kQueen) RoundShield(quill.At({17, 82}));
    HeldEmblem(quill, card);
    quill.Band(kDark, kSeam, 7, {kChevron, kLinen});
}

// The two discs go first, to stand behind the figure. Both are dark, so the ring 2.4 wide between
// them shows only by its outlines.
void Deco(const Quill& quill, Card card) {
    const Quill centered = quill.At({50, 0});
    const Quill both = centered.Mirrored();
    centered.Bead(kDark, {0, 38}, 26);
    centered.Bead(kDark, {0, 38}, 23.6);
    DecoRobe(both, card);
    DecoHead(centered, both, card);
    HeldEmblem(quill, card);
    quill.Band(kDark, kSeam, 5, {kLozenge, kGold});
}

void Geometric(const Quill& quill, Card card) {
    constexpr BySuit<std::string_view> kYokes{"M0 57H12V70H0", "M0 57H13L0 78", "M0 57H13C13 67 7 72 0 72",
                                              "M0 57H13L9 72 0 66"};
    const Tone cloth = card.IsRed() ? kRed : kBlue;
    const Quill centered = quill.At({50, 0});
    const Quill both = centered.Mirrored();
    both.Patch(cloth, card.rank == kQueen ? "M0 57H10L42 96V108H0" : "M0 57H14C30 57 42 72 42 96V108H0");
    // Shades one half only, with the plain quill, and comes before the trimmings so that they keep
    // their full colour.
    centered.Wash(kDark, "M0 57H14L22 108H0Z", 0.16);
    both.Patch(kLinen, card.rank == kKing ? "M13 57H19L22 108H16Z" : "M18 78 22 82 18 86 14 82Z");
    both.Patch(kGold, kYokes[card.suit]);
    centered.Beads(kGold, "M0 80V84M0 87V91", 1.6);
    // `cloth` is passed on so that a jack's cap matches his robe.
    GeometricHead(centered, both, card, cloth);
    GeometricEmblem(quill.At({85, 0}), card);
    quill.Band(kLinen, kSeam, 2.6);
}

// The hat follows the head to cover the top of the hair, and the held emblem passes in front of
// the body. The band comes last, over everything that reaches the seam.
void Cubist(const Quill& quill, Card card) {
    const Quill centered = quill.At({52, 0});
    CubistBody(centered, card);
    CubistHead(centered, card);
    CubistHat(centered, card);
    HeldEmblem(quill, card);
    quill.Band(kDark, kSeam, 6, {kDot, kGold});
}

}  // namespace art::cards
