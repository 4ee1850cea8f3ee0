// The court of the forest. Each head faces the viewer and is drawn about x = 0 with a mirroring quill.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

// `center` is the right eye; the mirrored quill adds the left one. The lid line goes last, over
// the iris and the pupil.
void SlantEyes(const Quill& both, Point center, Tone iris) {
    const Quill eye = both.At(center);
    eye.Shape(iris, "M-3 1.6Q-1.6-2.6 3.6-1.8Q2.6 2.6-3 1.6Z");
    eye.Pupil({0.2, -0.1}, 1.3);
    eye.Line("M-3.6 2.6Q-2-2.8 4.2-2", 0.9);
}

// The mark leaves a linen rim showing around it, so the eye still stands out on the dark patches
// of the badger and the raccoon. The small linen diamond on top is the glint.
void DarkEyes(const Quill& both, Point center, double size) {
    const Quill eye = both.At(center, 0, size);
    eye.Patch(kLinen, "M-3.4 2Q-2.6-3.6 3.6-2Q3.4 3.4-3.4 2Z");
    eye.Mark("M-2.8 1.6Q-2-2.8 3-1.6Q2.6 2.6-2.8 1.6Z");
    eye.Patch(kLinen, "M0-1.3 .7-.6 0 .1-.7-.6Z");
}

void Snout(const Quill& both, double y, double size) {
    const Quill nose = both.At({0, y}, 0, size);
    nose.Mark("M0-2Q3.6-2.4 3.6-.8Q3 1.4 0 2.4");
    nose.Line("M0 2V4Q2 6 4.6 4.4", 0.6);
}

// The two rings of locks use the plain quill because they already go right round; the rest is one
// half of the face, mirrored.
void Lion(const Quill& quill, const Quill& both) {
    constexpr std::string_view kLock = "M-6-12C-9-20-2-22 0-28C4-23 9-20 6-12Z";
    Blossom(quill.At({0, 39}, 13), kRed, 14, kLock);
    // Fourteen locks stand about 25.7 degrees apart. Turning the red ring by 13, about half of
    // that, and shrinking this one to 0.84 lets red tips show between and beyond these.
    Blossom(quill.At({0, 39}, 0, 0.84), kHair, 14, kLock);
    both.Bead(kGold, {13.4, 24}, 4.2);
    both.Pupil({13.4, 24.4}, 2);
    both.Shape(kGold, "M0 20C8 19 14 24 14.6 32C15 40 11 44 9.6 49C8 55 3 56 0 56");
    both.Shape(kLinen, "M0 48H5.4Q5 57 0 58");
    both.Shape(kLinen, "M0 42H4C10 43 10.6 51 4.6 51Q1 51 0 48.6");
    both.Wash(kHair, "M0 24Q2 32 3.6 41H0", 0.45);
    both.Line("M3.4 34 4.4 42M3 28.6Q7 26.6 11 28M5 46H7M4.6 48H6.6", 0.5);
    SlantEyes(both, {7.2, 32.6}, kLinen);
    both.Mark("M0 41.4Q4.8 41 4.6 42.4Q3 45 0 46.4");
}

// The plain quill is unnamed where a head has no use for it, since the signature must fit `Head`
// in `Beast`.
void Bear(const Quill&, const Quill& both) {
    both.Bead(kHair, {16, 21}, 5.8);
    both.Bead(kDark, {16, 21.6}, 3);
    both.Shape(kHair, "M0 18C10 17 17 24 18 32L21 38 19 39 21.6 45 18 45.4 18.6 51 14.6 50.6Q9 59 0 59");
    both.Wash(kDark, "M3 30Q8 26 13 31Q13 38 6 38ZM18 36Q17 52 4 58Q15 54 19 45Z", 0.25);
    both.Shape(kSkin, "M0 33Q3.6 33 5 39C10 44 8.6 54 0 54");
    DarkEyes(both, {8, 33}, 0.72);
    Snout(both, 43, 1.25);
}

// Shared by stag and doe. Neck and ears come first so that the face covers where they join it;
// what belongs in front of the face, as the doe's spots do, must follow this call.
void DeerHead(const Quill& both, Tone coat) {
    both.Shape(coat, "M0 40H9L13 58Q6 66 0 67");
    both.Patch(kLinen, "M0 50H6Q7 60 0 66");
    both.Shape(coat, "M9 28Q14 18 25 20Q23 31 11 32Z");
    both.Patch(kLinen, "M12.6 28.6Q16 22.6 22 22.4Q20 28.6 12.6 28.6Z");
    both.Shape(coat, "M0 20C7 19.6 11.6 24 12 32C11.6 39 6.6 43 5.6 50Q4 55 0 55");
    both.Wash(kDark, "M0 22Q5 26 2.6 36L3 47H0", 0.22);
    both.Patch(kLinen, "M0 46Q4 45 5.2 49Q4 54.6 0 54.6");
    DarkEyes(both, {7.4, 34}, 0.95);
    Snout(both, 48.6, 0.85);
}

// The antlers go down before the head, which hides their roots at y = 22 and 23.
void Stag(const Quill&, const Quill& both) {
    both.Shape(kLinen,
               "M5 22Q7 16 13 14Q11 10 8 4Q14 8 16 12.6L18 11Q16 6 16.4 1.6Q20 6 20.6 9Q23 6 24 2Q27 11 19 15"
               "Q23 16 27 13Q24 20 14 17.6Q10 19 9 23Z");
    DeerHead(both, kHair);
}

void Doe(const Quill&, const Quill& both) {
    DeerHead(both, kGold);
    both.Beads(kLinen, "M3 26H5.4M6 28H8", 0.7);
}

void Wolf(const Quill&, const Quill& both) {
    both.Shape(kSteel, "M6 23Q10 12 17.6 8Q21 18 16 29Z");
    both.Patch(kDark, "M10.6 23Q13 16 16.6 13Q18 19 15 26Z");
    both.Shape(kSteel, "M0 19Q12 19 17 28L22 37 18.6 37.6 22.6 45 17.6 44.6 19 52 13.6 50.6 12 58 7 56 0 63");
    both.Patch(kLinen, "M4 38Q10 39 15 34L18 43 14 42.6 15 48Q8 50 6 54H0V44Z");
    both.Wash(kDark, "M0 20Q8 22 3 32L3.4 45H0", 0.4);
    both.Shape(kLinen, "M0 44H3.4Q4 40 5 39Q8 48 5 53Q3 56 0 56");
    both.Patch(kLinen, "M4 28.6Q6 26 9.6 27Q7 29 4 28.6Z");
    SlantEyes(both, {7.6, 33}, kGold);
    Snout(both, 47, 1);
}

void Fox(const Quill&, const Quill& both) {
    both.Shape(kLinen, "M0 44H11L13 56 8 56 7 63 3 61 0 67");
    both.Shape(kRed, "M5 23Q10 11 20 7Q23 19 16 30Z");
    both.Patch(kDark, "M10 23Q13 15 18.6 11.6Q19.6 19 15.4 26Z");
    both.Shape(kLinen, "M0 24H14L23 40 19 40.6 20 44Q8 48 4 54Q2 56 0 56");
    both.Shape(kRed, "M0 19.6C10 19.6 17 27 22 38C14 35 6 38 3 50H0");
    SlantEyes(both, {7.8, 33}, kGold);
    both.Mark("M0 49Q3.4 48.6 3.2 50.4Q2.4 53 0 53.4");
    both.Line("M6 48 15 49.6M5.6 50 13 53.4", 0.35);
}

void Lynx(const Quill&, const Quill& both) {
    both.Shape(kSkin, "M6 23Q10 14 17 11Q20 20 16 29Z");
    both.Mark("M15 12.6Q16 8 18 4Q18.6 9 17.8 14ZM11 23Q13 18 16 16Q17 21 15 25Z");
    both.Shape(kLinen, "M0 30H16Q23 42 20 56L16 51 14 57 10 52Q4 57 0 56");
    both.Shape(kSkin, "M0 20C10 19.6 16 25 17 34C16 44 9 48 0 50");
    both.Line("M2 23V28M5.6 23 5 27M12 38Q15 39 16.4 37M11 42Q14 43 15.4 41M18 44 17.6 50", 0.9);
    both.Shape(kLinen, "M0 42Q7 40.6 7 46Q5.6 50 0 48");
    // Scaling by 1.15 widens the eyes and the gap between them. It also moves y = 34 to 39.1, and
    // the offset of -5 brings that back to 34.1.
    SlantEyes(both.At({0, -5}, 0, 1.15), {6.4, 34}, kGreen);
    both.Shape(kRed, "M0 41H3L0 44.4");
    both.Line("M0 44V48M5 45 14 46M5 46.6 13 50", 0.35);
}

void Owl(const Quill& quill, const Quill& both) {
    both.Cloth(kSkin, "M0 20Q10 19 21 12Q21 20 18 25C23 38 21 56 0 66", {kErmine, kDark}, 3.4);
    both.Shape(kLinen, "M0 31C4 22 19 23 18.4 36C18 47 8 51 0 49");
    both.Line("M9 44V47M13 42.4 14.6 45M15.4 39 17.4 40.4M5 43.6 4.4 46.6", 0.4);
    both.Bead(kGold, {8.4, 35.4}, 5.2);
    both.Pupil({8.4, 35.4}, 3);
    both.Patch(kLinen, "M9.4 33 10.4 34 9.4 35 8.4 34Z");
    both.Shape(kHair, "M0 24Q10 24 21 16Q17 28 6 30Q2 32 0 38");
    quill.Shape(kDark, "M0 36.6Q5 40 0 48Q-5 40 0 36.6Z");
}

void Hare(const Quill&, const Quill& both) {
    both.Shape(kSkin, "M2.6 28C0 16 5 4 12 2C17 10 14 22 9 30Z");
    both.Wash(kRed, "M5.6 26C4.4 17 7 9 11.4 6C13.4 12 11.6 20 7.6 27Z", 0.45);
    both.Shape(kSkin, "M0 25C7 24.6 11 30 11.6 37C16 44 13 55 0 57");
    both.Wash(kHair, "M0 26Q5 30 2.6 45H0", 0.4);
    both.Shape(kLinen, "M0 51H2.2V55.4H0");
    both.Shape(kLinen, "M0 46Q7 44 7.4 49Q6 54 0 51");
    DarkEyes(both, {7.4, 38}, 1);
    both.Shape(kRed, "M0 45H2.8L0 48");
    both.Line("M0 48V55M5 48 18 46M5 49.6 18 51", 0.35);
}

void Badger(const Quill&, const Quill& both) {
    both.Bead(kLinen, {15, 23}, 4.8);
    both.Pupil({14.6, 23.6}, 3);
    both.Shape(kSteel, "M0 30H17L22 42 19.6 43 22 51 17 51 16 58 11 57 8 63 4 61 0 66");
    both.Shape(kLinen, "M0 18C10 18 18 25 19 36C18 46 8 50 5 55Q2 57.6 0 57.6");
    // Starting at x = 4, the dark patch leaves a pale stripe down the middle of the face.
    both.Patch(kDark, "M4 18.6Q12 20 15.6 26C15 38 8 44 4 51C3 42 5 30 4 18.6Z");
    DarkEyes(both, {8.4, 35}, 0.75);
    Snout(both, 50.6, 1.05);
}

void Ram(const Quill& quill, const Quill& both) {
    both.Beads(kLinen, "M12 40Q16 58 0 61", 4.2);
    both.Shape(kGold, "M4 21C10 8 27 12 27 28C27 40 16 43 13 37C19 38 22 33 21 28C20 22 14 22 11 28Z");
    both.Line(
        "M9 16.4 12 25M14 14.4 15 23M20 15.6 18 23.6M24.6 20 20.4 26M26.8 27 21.2 29M25.6 34 20.4 33M21 39 18 36.4",
        0.5);
    both.Shape(kSkin, "M0 21C7 21 11.6 25 11.6 33C11 40 7.6 44 7 51Q5 57 0 57");
    // This row of curls spans both sides, so the mirroring quill would lay it twice.
    quill.Beads(kLinen, "M-9 24Q0 18 9 24M-5 26H5", 3);
    SlantEyes(both, {7, 35}, kGold);
    both.Line("M3.4 46.6 0 50V53Q2 54.4 4 53M3 38 3.6 44", 0.75);
}

void Raccoon(const Quill&, const Quill& both) {
    both.Shape(kLinen, "M7 23Q10 13 17 12Q21 19 17 29Z");
    both.Patch(kDark, "M10.6 23Q12 17 16 15.6Q18 20 15.6 26Z");
    both.Shape(kSteel, "M0 20C10 20 17 26 19 34L23 43 19 44Q12 55 0 56");
    both.Patch(kLinen, "M1.6 31Q9 23 16 32L21 42Q12 52 0 53V40Z");
    both.Patch(kDark, "M0 27 2 34C8 28 15 33 18.6 42Q12 47 5 42L2 40 0 44");
    both.Shape(kLinen, "M0 42Q5 41 6.6 48Q5 54 0 54");
    DarkEyes(both, {8.4, 37}, 0.85);
    Snout(both, 46.6, 0.9);
}

void CloakLeaf(const Quill& quill, Tone tone) {
    quill.Mirrored().Shape(tone, "M0-4C8 0 7 11 0 17");
    // The plain quill lightens the right half alone, which makes the leaf look folded along its
    // midrib.
    quill.Wash(kLinen, "M0-4C8 0 7 11 0 17Z", 0.18);
    quill.Mirrored().Line("M0 0V14M0 4 3.4 7M0 8 2.6 11", 0.35);
}

/// Rows of leaves that fan out from the neck, each overlapping the one below.
void LeafCloak(const Quill& quill, Card card) {
    constexpr int kRows = 5;
    constexpr Point kNeck{0, 44};
    const std::array<Tone, 2> tones = card.IsRed() ? std::array{kGold, kRed} : std::array{kGreen, kBlue};
    // The longest row is painted first and the one at the neck last, which gives the overlap.
    // Roots lie 12 from the neck in row 0 and 12 + 4 * 11 = 56 in row 4.
    for (int row = kRows - 1; row >= 0; --row) {
        const int reach = 3 + row;
        // Working inwards from the ends puts the middle leaf on top. Row 0 has a reach of 3 and
        // swings of 66, 44, 22 and 0; row 4 has a reach of 7 and starts at 54.
        for (int i = reach; i >= 0; --i) {
            const double swing = (66.0 - row * 3) * i / reach;
            for (const double degrees : {swing, -swing}) {
                const Point root = Around(kNeck, 12 + row * 11.0, 180 + degrees);
                // Adding the rank shifts the stripes: row 0 of a red jack takes entry (0 + 11) % 2
                // = 1, red, and that of a red queen entry 0, gold.
                CloakLeaf(quill.At(root, degrees * 0.85), tones[(row + card.rank) % 2]);
            }
        }
    }
}

// Drawn about the grip, after what it holds, so that it closes over the shaft. The leaf covers the
// wrist.
void Paw(const Quill& quill) {
    quill.Shape(kHair, "M-11 4C-9-3-4-6.6 1-6.6Q6-6 5.4-2.6Q7 0 5.4 2Q6 6 1 6.4Q-3 8-7 10Z");
    quill.Line("M5.4-2.6H.6M5.4 2H.6", 0.6);
    CloakLeaf(quill.At({-9, 4}, 40, 0.7), kGreen);
}

void Branch(const Quill& quill, Card card) {
    quill.Band(kHair, "M0 24C2 0-2-26 0-52", 2.6);
    for (int i = 0; i < 5; ++i) {
        // Leaves sit 9 apart from -16 to -52 and lean 42 degrees to alternate sides. The fifth
        // stands upright, since -52 is where the stem ends.
        const Quill leaf = quill.At({0, -16.0 - i * 9}, i == 4 ? 0 : 42 - i % 2 * 84);
        leaf.Mirrored().Shape(kGreen, "M0 0Q5-3 2.6-5Q7-8 3-10Q4.6-14 0-15");
        leaf.Line("M0 0V-12", 0.4);
    }
    quill.Beads(card.IsRed() ? kRed : kGold, "M-6-20-2-16M3-29 7-26", 2);
}

}  // namespace

void Beast(const Quill& quill, Card card) {
    using Head = void (*)(const Quill&, const Quill&);
    // Rows run from jack to king and columns in suit order, so the queen of hearts is
    // `kHeads[1][2]`, the fox.
    constexpr std::array<BySuit<Head>, 3> kHeads{{
        {Badger, Raccoon, Hare, Ram},
        {Doe, Lynx, Fox, Owl},
        {Stag, Bear, Lion, Wolf},
    }};
    const Quill centered = quill.At({52, 0});
    LeafCloak(centered, card);
    // The head lies over the cloak and receives two quills on one origin: plain for whole shapes,
    // mirroring for halves.
    kHeads[card.rank - kJack][card.suit](centered, centered.Mirrored());
    if (card.rank != kJack) Headgear(quill.At({52, 20.6}, 0, card.rank == kKing ? 0.66 : 0.58), card);
    const Quill grip = quill.At({88, 73});
    if (card.rank == kJack) {
        Branch(grip, card);
    } else {
        Emblem(grip, card);
    }
    Paw(grip);
    // Last, so that nothing of the figure lies over the seam.
    quill.Band(kDark, kSeam, 7, {kLaurel, kGold});
}

}  // namespace art::cards
