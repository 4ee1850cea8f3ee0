// The dress of the traditional court: four cuts, which the ranks of a suit take in turn.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

struct Livery {
    Tone main;
    Tone second;
};

// A jack wears his suit's colours the other way round: a red king or queen has red as the main
// colour and a red jack blue, while a black king has blue and a black jack red.
Livery LiveryOf(Card card) {
    return card.IsRed() == (card.rank != kJack) ? Livery{kRed, kBlue} : Livery{kBlue, kRed};
}

void OpenMantle(const Quill& quill, Livery livery) {
    const Quill both = quill.Mirrored();
    both.Cloth(livery.main, kShoulders, {kLily, kGold}, 7);
    both.Band(kGold, "M36 61C43 72 44 90 42 108", 4, {kTooth, kDark});
    both.Cloth(livery.second, "M0 54H16L11 108H0", {kTrellis, kGold}, 7);
    both.Band(kGold, "M13 56C14 74 10 90 7 108", 3, {kDot, kRed});
    // The ermine runs along the edge of the middle panel and hides where it meets the mantle, so
    // it has to come after both.
    both.Band(kLinen, "M19 54.6C21 74 16.6 90 13 108", 8.4, {kErmine, kDark});
    both.Beads(kGold, "M13 64Q9 74 0 76", 1.5);
    both.Bead(kGold, {0, 80}, 5);
    both.Shape(livery.main, "M0 76.6 3.2 80 0 83.4");
}

// Only the lining is mirrored; the two fronts differ and use the plain quill. At the hem the first
// stops at x = -34 and the second reaches across the middle to -26, so the gold lining shows
// between them.
void CrossedCloak(const Quill& quill, Livery livery) {
    quill.Mirrored().Cloth(kGold, kShoulders, {kTrellis, kDark}, 6.4);
    quill.Cloth(livery.second, "M-13 53C-28 56-46 60-54 74V108H-34C-38 86-30 68-13 53Z",
                {kQuatrefoil, kLinen}, 5);
    quill.Band(kLinen, "M-16 54.6C-31 68-38 86-35 108", 4.6, {kChevron, livery.main});
    quill.Cloth(livery.main, "M13 53C28 56 46 60 54 74V108H-26C-14 86 8 76 13 53Z", {kSparkle, kGold}, 6);
    quill.Band(kDark, "M22 55C16 80-6 88-17 108", 7, {kQuatrefoil, kGold});
    quill.Band(kLinen, "M15.6 53.6C10 76-12 85-24 106", 6, {kErmine, kDark});
    quill.Band(kGold, "M27 56.4C21 83-2 92-12 110", 3, {kBar, livery.main});
}

void YokedGown(const Quill& quill, Livery livery) {
    const Quill both = quill.Mirrored();
    both.Cloth(livery.second, kShoulders, {kScale, kLinen}, 7);
    both.Shape(livery.main, "M0 60H26L31 108H0");
    both.Band(kGold, "M25 72 31 108", 4.6, {kLozenge, kDark});
    both.Band(kLinen, "M13 80 15 108", 4, {kChevron, livery.second});
    quill.Band(kDark, "M0 80V108", 9, {kQuatrefoil, kGold});
    both.Shape(kDark, "M0 53H13L33 58Q26 80 0 80");
    // These three collars are single strokes across the middle, so their motifs run on without a
    // seam. Their ends lie about 6.5 apart for bands 6 wide, which makes neighbours meet.
    quill.Band(kGold, "M-33 58.4C-25 87 25 87 33 58.4", 6, {kTooth, livery.main});
    quill.Band(livery.main, "M-26.6 56.6C-20 78.6 20 78.6 26.6 56.6", 6, {kDot, kLinen});
    quill.Band(kLinen, "M-20 55C-15 70.4 15 70.4 20 55", 6, {kErmine, kDark});
}

void SlashedDoublet(const Quill& quill, Livery livery) {
    const Quill both = quill.Mirrored();
    both.Cloth(kDark, kShoulders, {kQuatrefoil, kGold}, 5);
    both.Shape(livery.main, "M27 57C42 56 54 66 55 84Q42 92 27 86Q32 72 27 57Z");
    both.Shape(
        kGold,
        "M33 61Q39 72 34 84Q34 72 33 61ZM38.6 62Q47 72 42 85Q41 73 38.6 62ZM45 66Q53 74 49 84Q48 74 45 66Z");
    both.Band(kLinen, "M26 87Q42 93 56 85", 4.4, {kDot, livery.second});
    both.Cloth(kGold, "M0 54H22L0 98", {kScale, livery.main}, 5.6);
    // This ribbon and the next run slightly past the axis, to -1 and -.6, so that the flat ends of
    // the two halves overlap at the point of the V instead of leaving a notch.
    both.Band(livery.second, "M24.6 55.4Q20 82-1 102", 8, {kLaurel, kLinen});
    both.Band(kLinen, "M18.6 54.4Q15 77-.6 94", 3.4, {kBar, kDark});
}

// Goes over the finished robe, since the queen's bare neckline covers the top of it. The shapes
// sit nearly 2 to the right of the body's axis, under a head whose middle is at 52 rather than 50.
// A king gets nothing here.
void Collar(const Quill& quill, Card card, Livery livery) {
    if (card.rank == kQueen) {
        quill.Shape(kSkin, "M-13 53.6Q2 50 16 53.6Q14 66 1.6 66Q-11 66-13 53.6Z");
        quill.Band(kGold, "M-14.6 53.4C-12 71 15 71 17.6 53.4", 3.6, {kDot, livery.main});
    } else if (card.rank == kJack) {
        quill.Beads(kLinen, "M-14 54C-8 66 13 66 19 54", 2.7);
        quill.Band(livery.second, "M-11 53C-6 61.6 11 61.6 16 53", 4.4, {kBar, kGold});
    }
}

void Veil(const Quill& quill, Livery livery) {
    quill.Shape(livery.second, "M-13 18C-24 26-22 44-28 60H32C26 44 28 26 17 18Z");
    quill.Band(kGold, "M-13 19C-24 27-21 44-27 60M17 19C28 27 25 44 31 60", 3.2, {kDot, kDark});
}

void LaceFan(const Quill& quill) {
    const Quill both = quill.At({2, 0}).Mirrored();
    both.Beads(kGold, "M17 31Q33 38 28 58", 1.9);
    both.Shape(kLinen, "M0 34 17 31Q33 38 28 58H0");
    both.Line(kBlue, "M10 54 21 34.6M10 55 25.6 39M10 56 28 45M10 57 28.6 51.6", 0.6);
}

// The veil or lace goes first, because its lower end at y = 58 to 60 must disappear behind
// shoulders that begin at 53.
void Robe(const Quill& quill, Card card) {
    constexpr std::array kCuts{OpenMantle, YokedGown, SlashedDoublet, CrossedCloak};
    const Quill centered = quill.At({50, 0});
    const Livery livery = LiveryOf(card);
    if (card.rank == kQueen) {
        if (card.suit == Suit::kHearts || card.suit == Suit::kClubs) {
            Veil(centered, livery);
        } else {
            LaceFan(centered);
        }
    }
    // The ranks of the court follow one another, so the jack, queen and king of a suit get three
    // different cuts. A sum of 13, for example, leaves 1 and picks YokedGown.
    kCuts[(static_cast<int>(card.suit) + card.rank) % kCuts.size()](centered, livery);
    Collar(centered, card, livery);
}

void Sash(const Quill& quill, Card card) {
    quill.Band(kGold, kSeam, 9);
    // The narrower band covers the middle of the gold one, which leaves a gold border on both
    // sides.
    quill.Band(card.IsRed() ? kDark : kRed, kSeam, 5.4,
               {card.rank == kQueen ? kQuatrefoil : kLozenge, kLinen});
}

}  // namespace

// Works from back to front: the head covers the neck of the robe, the headgear covers the hair,
// and the arm passes in front of the body. The sash comes last and covers whatever reaches the
// seam.
void Royal(const Quill& quill, Card card) {
    Robe(quill, card);
    RoyalHead(quill, card);
    Headgear(quill.At(kBrow), card);
    Arm(quill, card);
    Sash(quill, card);
}

}  // namespace art::cards
