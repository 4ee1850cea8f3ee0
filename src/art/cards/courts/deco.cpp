// The court in a single line. It faces the viewer, and its parts are drawn about x = 0.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

// Expects a quill that is already mirrored, since the outlines are halves starting at x = 0.
// DecoHead draws the back hair before this call, and the beard, front hair or cap after it.
void DecoFace(const Quill& both) {
    both.Shape(kSkin, "M0 46H5.4Q5 56 12 59L0 72");
    both.Shape(kSkin, "M0 20H12C13.6 36 10 48 0 53");
    both.Line("M11 28.6Q5 24 2 30L1.8 39.6 0 40.8", 0.7);
    both.Line("M3.8 32Q7 35.4 10.6 31.6M6 33.6 5.6 35M8.2 33.4 8.6 34.8", 0.7);
    both.Line("M0 44.2Q1.4 43 3.8 45Q1.8 47.4 0 47.2M0 45.3 3.8 45", 0.55);
}

void DecoRobe(const Quill& both, Card card) {
    both.Shape(kDark, card.rank == kQueen ? "M0 54H8C30 58 44 74 46 108H0" : "M0 54H10L42 63 48 108H0");
    // The same fold is repeated five times, 7 apart, so its outer end moves from y = 60 to 88.
    // That end stays at x = 25, where the first upright line stands.
    for (int i = 0; i < 5; ++i) {
        const Quill fold = both.At({0, i * 7.0});
        fold.Line(card.IsRed() ? "M0 74C12 74 22 68 25 60" : "M0 76 25 60", 0.55);
    }
    both.Line("M25 60V108M30 64V108M35 68V108M40 80V108", 0.55);
    both.Shape(kDark, "M0 70 4 76 0 82");
}

// Blades turn about the quill's origin, outermost first, so the full-sized middle one ends up on
// top. With reach 4 and step 17 the outer pair stands at 68 degrees either side with scale 0.76.
// The scale stays above zero for a reach of up to 16.
void Fan(const Quill& quill, int reach, double step, std::string_view blade) {
    for (int i = reach; i >= 0; --i) {
        for (const int side : {i, -i}) quill.At({}, side * step, 1 - i * 0.06).Shape(kDark, blade);
    }
}

// Here both must be the mirrored form of quill: symmetrical parts go through both, and one-sided
// parts, such as the jack's cap, through quill.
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
        // The turn of 35 and step of 18 place the three feathers at 17, 35 and 53 degrees. They
        // come first so that the cap covers their roots.
        Fan(quill.At({10, 19}, 35), 1, 18, "M0 0C-5-10-3-16 0-21C3-16 5-10 0 0ZM0-5V-16");
        both.Shape(kDark, "M0 20H14Q19 34 16 45H0");
        DecoFace(both);
        quill.Shape(kDark, "M-13 24C-24 18-16 9 0 9S22 16 13 22Z");
        quill.Line("M-14 20.6Q0 17 15 18.4M-9 19Q-9 13-4 9.4M-1 18Q0 13 4 9.4", 0.55);
    }
}

}  // namespace

void Deco(const Quill& quill, Card card) {
    const Quill centered = quill.At({50, 0});
    const Quill both = centered.Mirrored();
    // The two discs share centre and tone, so just their edges, 2.4 apart, tell them from one
    // another. They go first, as the figure stands in front of them.
    centered.Bead(kDark, {0, 38}, 26);
    centered.Bead(kDark, {0, 38}, 23.6);
    DecoRobe(both, card);
    DecoHead(centered, both, card);
    HeldEmblem(quill, card);
    quill.Band(kDark, kSeam, 5, {kLozenge, kGold});
}

}  // namespace art::cards
