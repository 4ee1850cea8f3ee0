// The court of flat shapes. It faces the viewer, and its parts are drawn about x = 0.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

// Hair that falls behind the head goes first, then neck and face, then what lies over the face.
// The cap tone is used for the jack alone.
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
        // The plume precedes the cap, which covers its root.
        quill.Patch(kGold, "M4 16C4 7 11 3 20 3C20 11 14 16 4 16Z");
        quill.Patch(cap, "M-19 24C-19 7 17 7 17 24Z");
    }
    both.Line("M4 35.6Q6.6 38.2 9.2 35.6", 1.1);
    // Uses the plain quill, so one side of the nose is shaded.
    quill.Wash(kRed, "M0 35 2.6 42.4H0Z", 0.45);
    // The king is left out because his beard already covers this part of the cheeks.
    if (card.rank != kKing) both.Wash(kRed, "M6.6 43C6.6 39.6 11.6 39.6 11.6 43S6.6 46.4 6.6 43Z", 0.3);
}

// The rank alone chooses the emblem. The quill's origin is the line of the shaft, with y still
// measured from the top of the figure. The disc for the hand comes last, so it closes over the
// shaft.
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

}  // namespace

void Geometric(const Quill& quill, Card card) {
    // Half outlines of the yoke, one for each suit in the order of Suit, to be drawn with a
    // mirrored quill.
    constexpr BySuit<std::string_view> kYokes{"M0 57H12V70H0", "M0 57H13L0 78", "M0 57H13C13 67 7 72 0 72",
                                              "M0 57H13L9 72 0 66"};
    const Tone cloth = ColoursOf(card);
    const Quill centered = quill.At({50, 0});
    const Quill both = centered.Mirrored();
    // One half outline serves twice: mirrored it fills the whole body, and with the plain quill it
    // lightens just the right half.
    const std::string_view body =
        card.rank == kQueen ? "M0 57H10L36 86V108H0" : "M0 57H10C25 57 36 69 36 86V108H0";
    both.Patch(cloth, body);
    centered.Wash(kLinen, body, 0.16);
    if (card.rank == kKing) centered.Band(kDark, "M-18 60C-16 86 16 86 18 60", 7, {kLozenge, kLinen});
    if (card.rank == kQueen) centered.Beads(kLinen, "M-19 68C-12 88 12 88 19 68", 1.7);
    // Starts at y = 79, just below the deepest yoke, whose point reaches 78.
    if (card.rank == kJack) centered.Beads(kLinen, "M0 79V82M0 86V89", 1.7);
    both.Patch(kGold, kYokes[card.suit]);
    GeometricHead(centered, both, card, cloth);
    GeometricEmblem(quill.At({85, 0}), card);
    quill.Band(kLinen, kSeam, 2.6);
}

}  // namespace art::cards
