// The court in wigs and lace.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

// The coat is laid out about x = 0, so the quill must already stand on the figure's axis, whereas
// the wigs and the hat use the figure's own coordinates. Each later layer covers part of the one
// before.
void Coat(const Quill& quill, Card card) {
    const Quill both = quill.Mirrored();
    both.Cloth(ColoursOf(card), kShoulders, {kLily, kGold}, 6);
    both.Cloth(kLinen, "M0 53H13L17 108H0", {kQuatrefoil, kGold}, 4);
    quill.Beads(kGold, "M0 72V102", 1.4);
    // Courtier sends queens to Gown, so the else branch dresses the jack.
    if (card.rank == kKing) {
        both.Cloth(kLinen, "M12 53C28 55 46 60 54 74Q36 84 16 74Z", {kSparkle, kDark}, 4);
        quill.Beads(kGold, "M-32 60C-24 90 24 90 32 60", 2);
    } else {
        both.Band(kGold, "M22 76H32M22.6 83H33M23 90H34M23.6 97H35", 2.6);
        both.Band(kGold, "M15 54Q18 80 18 108", 6, {kLaurel, kDark});
        both.Band(kGold, "M28 60Q40 62 48 70", 7, {kBar, kHair});
    }
    // The lace goes from the lowest tier up, so each tier overlaps the one beneath. The tiers sit
    // at y = 65, 60 and 55 with scales 1.25, 1.125 and 1. As drop is a double, 10 / 40 gives 0.25
    // and not 0.
    for (const double drop : {10, 5, 0}) {
        quill.At({0, 55 + drop}, 0, 1 + drop / 40)
            .Mirrored()
            .Shape(kLinen, "M0-2H4L7.6 6Q6 9 4 7Q2 10.4 0 8");
    }
    quill.Band(kLinen, "M-6.4 52.6Q2 58 12 51.6", 4);
}

void Gown(const Quill& quill, Card card) {
    const Quill both = quill.Mirrored();
    // The skin runs down to y = 80, past the neckline at 74, so the cloth laid over it leaves no
    // gap.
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

void PiledWig(const Quill& quill, Card card) {
    quill.Shape(kHair, "M38 36C28 26 32 6 50 5C70 4 78 24 66 42Z");
    Neck(quill);
    // Hides the lower edge of the neck, so that it runs into the bare skin of the gown.
    quill.Patch(kSkin, "M43 56.4H63V60H43Z");
    QueenFace(quill);
    quill.Shape(kHair, "M37.6 30C32 18 38 7 51 7C66 7 72 22 64 34C62 26 56 21.6 48 22Q40 22 37.6 30Z");
    quill.Line("M41 23Q38 15 44 10M45 21Q44 14 48 9M50 21Q52 14 52 9M55 22Q59 16 57 10M60 25Q65 19 62 13",
               0.4);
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
    // Rows run from y = 59 up to 23. They are 6 apart while a curl is 7.6 across, so each curl
    // covers the top of the one below, and both columns spread outwards on the way down.
    for (int row = 6; row >= 0; --row) {
        const double y = 23 + row * 6.0;
        Curl(quill, hair, {35.6 - row * 0.7, y}, 3.8);
        Curl(quill, hair, {70 + row * 1.0, y}, 3.8);
    }
    Neck(quill);
    ManFace(quill);
    // This inner column comes after the face because it falls over the edge of the near cheek.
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
    for (const Point roll : {Point{56, 30}, {57, 36.6}}) {
        quill.At(roll).Shape(kHair, "M0-3.2H10Q14 0 10 3.2H0Z");
        Curl(quill, kHair, roll, 3.2);
    }
    quill.Shape(kDark, "M40 14C42 2 62 2 66 14Z");
    quill.Beads(kLinen, "M30 16Q42 14 52 6Q64 14 77 14", 2);
    quill.Shape(kDark, "M28 18Q42 16 52 8Q64 16 78 16Q72 25 56 22Q40 25 28 18Z");
    quill.Line(kGold, "M30 18.6Q42 17 52 9.6Q64 17.4 76 17", 1.2);
    Blossom(quill.At({60, 18}), ColoursOf(card), 8, "M0 0Q-3-4 0-4.4Q3-4 0 0Z");
    quill.Bead(kGold, {60, 18}, 1.3);
}

}  // namespace

// Bodies take the centred quill and heads the plain one. King and queen get the head last, so the
// wig falls over the shoulders. The jack gets it first, because ProfileFace brings its own neck
// and the coat has to cover the neck's lower edge.
void Courtier(const Quill& quill, Card card) {
    const Quill centered = quill.At({50, 0});
    if (card.rank == kQueen) {
        Gown(centered, card);
        PiledWig(quill, card);
    } else if (card.rank == kKing) {
        Coat(centered, card);
        Periwig(quill, card);
    } else {
        Tricorn(quill, card);
        Coat(centered, card);
    }
    Arm(quill, card);
    // The seam goes on last, over the body and the arm. Its ends average to (50, 96), so a half
    // turn about that point maps the line onto itself and the two halves of the card agree.
    quill.Band(kGold, kSeam, 7, {kLaurel, ColoursOf(card)});
}

}  // namespace art::cards
