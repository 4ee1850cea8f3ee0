// What the court holds. Each emblem stands upright, gripped at the origin, and is at most 68 tall.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

// The shaft reaches 52 above the grip and 24 below it. Heads are drawn after it to cover its top
// end.
void Staff(const Quill& quill, Tone wood) {
    quill.Band(wood, "M0-52V24", 3, {kBar, kDark});
}

void Sword(const Quill& quill) {
    const Quill both = quill.Mirrored();
    both.Shape(kLinen, "M0-68 3.6-60V-8H0");
    // Repaints the right half of the blade, giving it a lit and a shaded side, so it must follow
    // the mirrored blade.
    quill.Shape(kSteel, "M0-68 3.6-60V-8H0Z");
    both.Shape(kDark, "M0-8H1.8V8H0");
    both.Shape(kGold, "M0-12.4Q4-9 9-11.6L10-9Q5-5.6 0-6.6");
    both.Bead(kGold, {9.6, -10.8}, 1.9);
    quill.Bead(kRed, {0, -9.2}, 1.5);
    quill.Bead(kGold, {0, 9}, 2.8);
}

void Sceptre(const Quill& quill) {
    Staff(quill, kGold);
    const Quill both = quill.Mirrored();
    both.Shape(kGold, "M0-68Q4.4-63 1.6-58C5-64 11-58 6-54.6Q5.6-58 2-54H0");
    quill.Bead(kRed, {0, -48}, 5.6);
    quill.Band(kGold, "M-5.6-48Q0-46 5.6-48M0-53.6V-47", 2);
    both.Shape(kGold, "M0-42.6H3.6L1.6-38H0M0-24 3.2-21 0-18");
}

void Axe(const Quill& quill) {
    Staff(quill, kGold);
    quill.Shape(kSteel, "M1-56Q6-56 8-64C14-57 14-45 8-38Q6-47 1-47ZM-1-55-8-51.6-1-48Z");
    quill.Patch(kLinen, "M8.2-62.6C13.2-56 13.2-46 8.2-39.4Q11-51 8.2-62.6Z");
    quill.Mirrored().Shape(kGold, "M0-67 2.4-59 1.2-57.6H2.4V-45H0");
    quill.Bead(kRed, {0, -51.4}, 1.3);
}

void Halberd(const Quill& quill) {
    Staff(quill, kRed);
    quill.Shape(kSteel, "M1-52Q6-51 11-56Q8-47 11-38Q6-44 1-43ZM-1-51Q-6-50-8-43Q-4-46-1-44Z");
    quill.Mirrored().Shape(kLinen, "M0-69Q1-62 3.6-57L1.6-53V-41H0");
    quill.Line("M0-65V-54", 0.45);
    quill.Mirrored().Shape(kGold, "M0-41H2.4L4.4-32Q2-33 0-31");
}

// The pennant comes before the staff, so that the shaft passes in front of the edge where it is
// fastened.
void Lance(const Quill& quill) {
    quill.Shape(kRed, "M1-50C6-52 8-47 13-48L8-43 12-37C8-36 5-41 1-39Z");
    Staff(quill, kGold);
    quill.Mirrored().Shape(kLinen, "M0-69Q6-58 1.4-53H0");
    quill.Shape(kSteel, "M0-69Q6-58 1.4-53H0Z");
    quill.Bead(kGold, {0, -52}, 2.2);
}

// The stem ends at y = -40, inside the area each bloom covers, so the flowers draw it first and
// hide its end.
void Stem(const Quill& quill) {
    quill.Band(kGreen, "M0 12C1-6-2-20 0-40", 1.9);
    quill.Shape(kGreen, "M0-12C1-21 5-25 10.6-26C10-18 6-14 0-12ZM-.6-21C-6-22-9-27-9-33C-4-31-1-27-.6-21Z");
    quill.Line("M1-13.4 8-23M-1.4-22.4-7-30.4", 0.4);
}

// Five petals stand 72 degrees apart. Turning the green ring and the small inner ring by 36, half
// that step, places their points in the gaps between the red petals.
void Rose(const Quill& quill) {
    constexpr std::string_view kPetal = "M0 0C-9-5-6-12 0-9.4C6-12 9-5 0 0Z";
    Stem(quill);
    Blossom(quill.At({0, -46}, 36), kGreen, 5, "M-2-7 0-11.6 2-7Z");
    Blossom(quill.At({0, -46}), kRed, 5, kPetal);
    Blossom(quill.At({0, -46}, 36, 0.58), kLinen, 5, kPetal);
    quill.Bead(kGold, {0, -46}, 2.2);
}

void Daisy(const Quill& quill) {
    Stem(quill);
    Blossom(quill.At({0, -47}), kGold, 10, "M0 0Q-4.6-7 0-11Q4.6-7 0 0Z");
    quill.Bead(kRed, {0, -47}, 3.6);
    quill.Bead(kGold, {0, -47}, 1.3);
}

void Tulip(const Quill& quill) {
    Stem(quill);
    const Quill both = quill.Mirrored();
    both.Shape(kGold, "M0-60Q7-53 4-44H0");
    both.Shape(kRed, "M0-38C9-38 6-50 10-56C3-56-1-48 0-38Z");
    both.Line(kGold, "M2.6-41Q4-48 6-52", 0.6);
}

void Lily(const Quill& quill) {
    Stem(quill);
    const Quill both = quill.Mirrored();
    both.Shape(kBlue, "M0-38C2-46 6-46 8-42C13-48 7-56 1-46Z");
    both.Shape(kLinen, "M0-63C7-55 4-47 0-39");
    quill.Line(kGold, "M0-56V-44", 1);
    // Ties the petals together where they meet, near y = -39.
    quill.Band(kGold, "M-3.4-39H3.4", 2.6);
}

using Drawing = void (*)(const Quill&);

}  // namespace

// Petals turn about the quill's origin in equal steps; a count of 8 gives 0, 45 and so on to 315.
// A count of zero draws nothing.
void Blossom(const Quill& quill, Tone petals, int count, std::string_view petal) {
    for (int i = 0; i < count; ++i) quill.At({}, 360.0 * i / count).Shape(petals, petal);
}

// Belongs after the emblem, so that the fingers close over the shaft.
void Hand(const Quill& quill, Tone skin) {
    quill.Shape(skin, "M-10 3C-8-2-5-5.6-1-5.6L3-5V5.4Q-3 8-7 9Z");
    quill.Band(skin, "M-2.6-3.4H3.6M-3-.9H4.2M-2.8 1.6H4M-2 4.1H3.2", 2.5);
    quill.Shape(
        kSkin,
        "M2.6-4.7C5.4-4.7 5.4-2.2 3.6-2.15C6-2 6 .3 3.8 .35C5.6 .6 5.6 2.8 3.2 2.85C4.8 3 4.8 5.4 2.4 5.4");
    quill.Shape(skin, "M-7-1.6C-6-6-2-7.6 1.6-6.8Q2.6-4.8 0-4.6L-3.4-3");
}

// The row is the distance from kJack and the column is the suit, in the order of Suit. Row 0 is
// the jack's, so the card must be a court card: a lower rank would give a negative index.
void Emblem(const Quill& quill, Card card) {
    constexpr std::array<BySuit<Drawing>, 3> kEmblems{{
        {Lance, Sword, Axe, Halberd},
        {Tulip, Daisy, Rose, Lily},
        {Sceptre, Axe, Sword, Sword},
    }};
    kEmblems[card.rank - kJack][card.suit](quill);
}

// Sleeve, emblem and hand must keep this order: the hand covers both the shaft and the end of the
// sleeve. The quill is the figure's own, not one centred on the body, because kGrip supplies the
// offset.
void HeldEmblem(const Quill& quill, Card card, Tone hand, Tone sleeve) {
    const Quill grip = quill.At(kGrip);
    grip.Shape(sleeve, "M-9 0C-17 4-23 12-26 26H-7Q-8 16-4 9Z");
    Emblem(grip, card);
    Hand(grip, hand);
}

// Like HeldEmblem, but with a braided sleeve and bare hand. The sleeve is blue for red suits and
// red for black ones.
void Arm(const Quill& quill, Card card) {
    const Quill grip = quill.At(kGrip);
    grip.Shape(card.IsRed() ? kBlue : kRed, "M-12 1C-22 6-28 14-30 26H-8Q-8 18-4 11Z");
    grip.Line(kGold, "M-13 6Q-22 13-24 24M-10 9Q-17 15-18 24M-8 12Q-12 17-12.6 23", 1);
    Emblem(grip, card);
    Hand(grip, kSkin);
    // The cuff comes after the hand because it covers the join between wrist and sleeve.
    grip.Shape(kLinen, "M-10.4-.6Q-6 4-3.6 10.6L-7.4 13.4Q-9.6 6.6-14.6 2.6Z");
}

}  // namespace art::cards
