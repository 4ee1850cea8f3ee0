// The heads of the traditional court. All look to the left.

#include "art/cards/courts/parts.h"

namespace art::cards {
namespace {

using namespace tone;

// The face is turned to the left, so the far eye is 5.4 wide and the near one 8.2, with pupils to
// match. The lids come after the pupils, since their lines pass across the upper edge.
void Eyes(const Quill& quill) {
    quill.Patch(
        kLinen,
        "M39.8 31Q42.4 28.2 45.2 31.2Q42.4 32.8 39.8 31ZM50.8 31.2Q54.6 27.8 59 31.2Q54.6 33.2 50.8 31.2Z");
    quill.Pupil({42.2, 30.7}, 1.35);
    quill.Pupil({54, 30.7}, 1.5);
    quill.Line("M39.6 31Q42.4 28 45.2 31.2M50.8 31.2Q54.6 27.6 59.4 31.2", 0.85);
    quill.Line("M40.2 31.5Q42.4 32.8 44.8 31.6M51.4 31.7Q54.8 33.2 58.4 31.6M51.4 29Q54.8 26.8 58.6 29.2",
               0.35);
}

// Goes before the face, whose outline then covers the inner edge of this lock.
void FarLock(const Quill& quill, Tone hair) {
    quill.Shape(hair, "M37 19H44V50C37 54 30 52 31 46C35 38 33 28 37 19Z");
    quill.Line("M37.6 24C35.6 32 37 39 34.4 46", 0.45);
    Curl(quill, hair, {34, 49}, 3.8);
}

// Goes after the face, because it hangs in front of the near cheek. NearLock and FarLock are a
// pair around ManFace.
void NearLock(const Quill& quill, Tone hair) {
    quill.Shape(hair, "M59 19H68C73 28 70 38 76 47C77 54 68 57 62 52C60 44 65 34 59 19Z");
    quill.Line("M62 21C67 32 63 42 65 50M64.4 21C69 32 66 41 69 49M66.6 21C71 31 68.6 39 72.6 47", 0.45);
    Curl(quill, hair, {73, 49.6}, 4);
    Curl(quill, hair, {65.6, 52}, 3.8);
}

/// The hair of a head in profile, rolled up at the nape.
void Bob(const Quill& quill, Tone hair) {
    quill.Shape(hair, "M49 19H67C74 28 72 38 75 46L56 50C53 42 58 30 49 19Z");
    quill.Line(
        "M53 21C60 30 56 40 58.6 47M56.6 21C63 30 60 40 62 48M60 21C66 30 63.6 39 65.6 47M63.4 21C69 30 67 38 69 46"
        "M66 21.6C71.6 30 69.6 37 72 44",
        0.45);
    // The curls sit on the lower edge of the hair and hide it. They are 3.9 in radius and about 7
    // apart, so they overlap, with the one nearest the face on top.
    for (const Point center : {Point{73, 47.4}, {66, 50}, {58.8, 50}}) Curl(quill, hair, center, 3.9);
}

// Has its own beard and moustache, because Beard and Moustache are shaped for ManFace. Bob comes
// last so that the hair covers the upper end of the beard by the ear.
void KingInProfile(const Quill& quill, Tone hair) {
    ProfileFace(quill);
    quill.Shape(hair, "M54 32Q53 43 45 45Q43 47.6 40.6 46.6C37 51 38 58 35 63C46 64 58 56 60 44Z");
    quill.Line(
        "M42 49Q41.6 56 38.6 61M45.4 48Q45.4 55 42.6 60M49 46.6Q49.6 53 47 58.4M52.6 44Q53.6 50 51.6 55.6",
        0.45);
    quill.Shape(hair, "M39.6 40C44 39 46 43.4 51 42C49 47 42.6 44.6 38.4 42.6Z");
    Bob(quill, hair);
}

// The king of diamonds is the one in profile and leaves early. For the others the order matters:
// far lock, face, near lock, then beard, lips and moustache, each lying over the one before. Neck
// is not needed, as the beard hangs over that area.
void KingHead(const Quill& quill, Suit suit) {
    const Tone hair = BySuit<Tone>{kSteel, kHair, kHair, kLinen}[suit];
    if (suit == Suit::kDiamonds) return KingInProfile(quill, hair);
    FarLock(quill, hair);
    ManFace(quill);
    NearLock(quill, hair);
    Beard(quill, hair, suit);
    Lips(quill.At({47.6, 44.6}, 0, 0.8));
    Moustache(quill, hair);
}

void JackHead(const Quill& quill, Suit suit) {
    const Tone hair = suit == Suit::kHearts || suit == Suit::kClubs ? kGold : kHair;
    // Hearts and spades are in profile. ProfileFace brings its own neck and mouth, while the path
    // below has to add Neck and ManLips around ManFace.
    if (suit == Suit::kHearts || suit == Suit::kSpades) {
        ProfileFace(quill);
        if (suit == Suit::kSpades) quill.Mark("M39.6 40.4C43 39.6 45 42.6 48.4 40C47.4 44 42.6 42.6 39 42Z");
        return Bob(quill, hair);
    }
    FarLock(quill, hair);
    Neck(quill);
    ManFace(quill);
    ManLips(quill);
    NearLock(quill, hair);
}

// The hair is drawn in two parts: a mass behind the neck and face, and a parting laid over the
// forehead afterwards. Earring and necklace come last so that neither hair nor skin covers them.
void QueenHead(const Quill& quill, Suit suit) {
    const Tone hair = BySuit<Tone>{kHair, kHair, kGold, kDark}[suit];
    const Tone strands = hair == kDark ? kSteel : kLine;
    quill.Shape(
        hair,
        "M39 18C31 26 35 36 32 44C29 52 33 58 39 58L46 54H60C62 62 70 66 76 60C71 60 76 52 72 44C69 36 73 26 65 18Z");
    quill.Line(
        strands,
        "M36.4 30C37 40 32 48 36 55M39 42C36 48 38 53 40 55M66 30C66 42 72 48 70 60M64 42C67 49 65 55 68 60M62.4 48Q62 55 64.6 58",
        0.45);
    Neck(quill);
    QueenFace(quill);
    quill.Shape(
        hair,
        "M48 18 47.4 21.6Q41 23 37.4 32C34.6 27 36 21 39 18ZM48 18H65C69 24 69 33 64 39C63 29 57 23.4 47.4 21.6Z");
    quill.Line(strands, "M44 20Q39 22.6 37.4 27M53 20.6Q63 24 64.8 34M59 20Q66 24 66.4 31", 0.45);
    quill.Bead(kGold, {63.4, 40}, 1.1);
    quill.Shape(kLinen, "M63.4 41C67 46 60 46 63.4 41Z");
    quill.Beads(kLinen, "M44 55Q52 61 62.4 53.6", 1.4);
}

// The rim spans roughly y = -4.6 to 1.8 and both crowns end at -3, so drawing it last hides their
// lower edges. The first jewel is a half on the axis and the second stands off it, which makes
// three when mirrored.
void CrownRim(const Quill& both, Tone jewels) {
    both.Shape(kGold, "M0-3.4Q9-3.4 16.6-4.6L16 .6Q9 1.8 0 1.8");
    both.Shape(jewels, "M0-2.6 2.8-.8 0 1M10-3 12.4-1.4 10 .4 7.6-1.1Z");
    both.Pupil({5.2, -0.9}, 0.7);
    both.Pupil({14.4, -1.8}, 0.7);
}

void KingsCrown(const Quill& both, Card card) {
    if (card.IsRed()) {
        both.Shape(kRed, "M0-16C8-19 20-18 15-3H0");
        both.Shape(
            kGold,
            "M0-19Q3.6-16 1.4-13C5-15 6.6-10 2.4-9.6Q4-5.6 7-6Q9.6-7 9.4-10Q6.6-12 11.4-16Q15-11.6 12-10"
            "Q12-6.6 15-7.6Q17-11 16.6-13Q19-14 21.4-17Q21.6-11 16.4-3H0");
        both.Bead(kBlue, {0, -7}, 1.4);
    } else {
        both.Cloth(kRed, "M0-15Q10-16 19-13L16-3H0", {kDot, kGold}, 3);
        both.Shape(kGold, "M0-17Q1.6-7 5.6-7.4Q9-8 10.6-16Q11-7.6 14-8.4Q18-10 20.6-15L16.6-3H0");
        // The tip at x = 0 falls on its own mirror image, so three points give five pearls: one in
        // the middle, and pairs at 10.6 and 20.6.
        for (const Point tip : {Point{0, -17.4}, {10.6, -16.4}, {20.6, -15.4}}) both.Bead(kLinen, tip, 1.8);
        both.Bead(kRed, {0, -6.6}, 1.2);
    }
    CrownRim(both, ColoursOf(card));
}

void QueensCrown(const Quill& both, Card card) {
    if (card.IsRed()) {
        both.Shape(kGold, "M0-16Q5.6-11 4-7Q6-12 10.4-13Q12.6-9 10.6-6Q14-10.6 18.6-10.6L16-3H0");
        both.Shape(kRed, "M0-12.4Q3.4-8 0-5M9.2-10.4Q10.6-6.6 7.4-5.2Q6.4-8 9.2-10.4Z");
        for (const Point tip : {Point{0, -17}, {10.8, -14}, {19, -11.4}}) both.Bead(kLinen, tip, 1.6);
    } else {
        both.Shape(kBlue, "M0-15C8-15 15-12 18-9L16-3H0");
        both.Beads(kLinen, "M0-15.6C8-15.6 15-13 19-9", 1.4);
        both.Shape(kGold, "M0-13.6 4.4-6 8.6-12 11.6-6 17.6-9 16-3H0");
    }
    CrownRim(both, card.IsRed() ? kGreen : kRed);
}

// Takes a plain quill, since the cap and its plume are lopsided. The plume comes first so that the
// cap covers its root, and the band last to cover the lower edge of either cap. Hearts and clubs
// wear the soft cap, the other suits the square one.
void JacksCap(const Quill& quill, Card card) {
    const Tone cloth = ColoursOf(card);
    quill.Shape(kLinen, "M4-9C6-19 18-21 25-16Q29-12 27-4Q25-8 23.6-8L23.4-5Q21-10 19-10L18-8Q12-12 4-9Z");
    quill.Line("M6-10Q16-20 25.6-10M14-14.4 15-17.6M18-14.6 20.4-17M22-13 24.6-14.6", 0.45);
    if (card.suit == Suit::kHearts || card.suit == Suit::kClubs) {
        quill.Shape(cloth, "M-14-2C-24-5-22-13-10-15C2-17 15-13 19-8Q21-3 15-1Z");
        quill.Patch(
            kGold,
            "M-12-4Q-18-8-13-12Q-14-8-12-4ZM-5-4Q-10-9-5-13.6Q-6-9-5-4ZM2-4Q-1-9 3-13.4Q3-9 2-4ZM9-4Q8-8 10-11.6Q12-8 9-4Z");
    } else {
        quill.Shape(cloth, "M-15-2-19-14Q0-17 18-13L16-2Z");
        quill.Shape(kGold, "M-15.4-3-17-9H-12L-11.6-6.4H-8V-10H-3V-6.6H1V-10H6V-6.4H9.6L10-9.4H16.6L16-3Z");
    }
    quill.Band(kDark, "M-15.6-1.6Q0 .4 16.6-1.2", 4.2, {kLozenge, kGold});
}

}  // namespace

// The spiral is drawn for a radius of 4 and scaled to fit, so a radius of 3.2 gives a scale of
// 0.8. The filled disc hides what lies beneath, so in a row of curls the last one drawn is on top.
void Curl(const Quill& quill, Tone hair, Point center, double radius) {
    quill.Bead(hair, center, radius);
    quill.At(center, 0, radius / 4).Line("M3.6-1.6C3.4 3.2-2.2 3.4-2.2 0C-2.2-2.2 1-2.2 1-.2", 0.5);
}

// Centred on the origin, so that the caller can place and scale the mouth; ManLips is fixed in the
// figure's coordinates.
void Lips(const Quill& quill) {
    quill.Patch(kRed, "M-4 0Q-2-1.9-.4-1.1Q1.4-2 4.4 0Q2.4 2.4-.2 2.3Q-2.6 2.2-4 0Z");
    quill.Line("M-4.2-.2Q-2 .4-.3 .3Q2 .5 4.7-.3", 0.5);
}

void ManLips(const Quill& quill) {
    quill.Wash(kRed, "M43.8 43.8Q46 42.4 47.4 42.9Q49 42.3 52 43.7Q50 45.9 47.6 45.8Q45.4 45.8 43.8 43.8Z",
               0.5);
    quill.Line("M43.6 43.6Q47.4 44.8 52.4 43.3", 0.6);
    quill.Line("M45.8 47.8Q47.6 47.1 49.6 47.8", 0.4);
}

// Must come before the face. Its upper edge lies between y = 40 and 46, above the chin, and shows
// unless a face is drawn over it.
void Neck(const Quill& quill) {
    quill.Shape(kSkin, "M45 46 44.6 57Q53 62 61.4 56L61 40Z");
    quill.Wash(kLine, "M45 50Q54 53 61 42V49Q54 56 45 53.6Z", 0.16);
}

// Leaves out mouth and neck, which callers add. The mouth cannot be part of it because a bearded
// king needs his lips drawn after the beard.
void ManFace(const Quill& quill) {
    quill.Shape(
        kSkin,
        "M39 19C38 24 38.6 28 38 31C37 36 38.6 42 41 46.4C42.6 50 45 52 48.6 52C55 52 63 46 64 37L65 19Z");
    quill.Wash(kRed, "M52 37C53 33.6 60 33.4 60.6 36.6C60.6 41 53 41.4 52 37Z", 0.16);
    quill.Wash(kLine, "M39 20H65L64 37Q63 44 57 48.6Q63 38 61 25Q50 22 38.5 24.6Z", 0.1);
    Eyes(quill);
    quill.Mark(
        "M38.8 27.4Q42 24 46.6 26.8L46.6 28Q42.4 25.8 38.8 27.4ZM49.8 26.6Q55 23.2 61 27.4Q55 25.2 50 28Z");
    quill.Line("M46.5 27.4C47 31 44.8 34.6 43.6 37.8Q44.8 39.6 46.8 39.2Q48 38.4 49 39Q50.4 38.2 49.4 36.8",
               0.7);
}

// A whole head in one outline, with mouth and a neck down to about y = 59. The back is cut off
// straight at x = 63, so the caller must lay hair over that edge afterwards.
void ProfileFace(const Quill& quill) {
    quill.Shape(kSkin,
                "M42 19C40.5 23 39.8 26 40.6 29.4C39.5 32 37 35.5 35.8 37.8C36 39.4 38 39.6 39.6 39.8"
                "C39.6 41 38.8 42 39 42.6L40.2 43.6 39.5 44.8C39.8 45.8 41 46 41 46.8C40 49 40.6 51.6 44 51.8"
                "C46 51.8 47 51.2 48 50.8L47 58Q55 61 63 56V19Z");
    quill.Wash(kRed, "M45 38C46 34.6 53 34.4 53.6 37.6C53.6 42 46 42.4 45 38Z", 0.18);
    quill.Wash(kLine, "M48 50.8Q55 48 58 41V51Q53 55 47.6 54Z", 0.16);
    quill.Patch(kLinen, "M43.6 29.6Q47 28.6 50.4 31.4Q47 33 44 32.4Z");
    quill.Pupil({45.4, 30.9}, 1.45);
    quill.Line("M43 29.8Q47 28.2 50.6 31.4", 0.85);
    quill.Line("M44 32.6Q47 33 50 31.6M39.4 38.4Q42.6 39 41.6 36.4M48 50.8Q53 49 55.4 45", 0.45);
    quill.Mark("M41.6 26.6Q47 23.6 52.4 28Q47 25.8 41.8 28Z");
    quill.Patch(kRed, "M39 42.4Q41.4 42 44 43.7Q41.6 45.8 39.6 45.2L40.2 43.6Z");
    quill.Line("M40.2 43.6Q42.4 44 44.4 43.4", 0.5);
}

// Includes the lips, unlike ManFace, but not the neck, which has to be drawn before it.
void QueenFace(const Quill& quill) {
    quill.Shape(
        kSkin,
        "M39.6 20C38.4 25 38.8 28 38.2 31.4C37.6 37 40 42.6 43 47Q45.4 50.6 48.4 50.4C54 50 62.6 44 63.6 36L64 20Z");
    quill.Wash(kRed, "M52 38C53 34.4 60 34.2 60.4 37.6C60 42 53 42.2 52 38ZM38.6 35Q43.4 35 42 40.6L40 41Z",
               0.2);
    Eyes(quill);
    quill.Line("M39.6 26.8Q42.6 24.8 45.8 27.2M50.4 27Q55 23.8 60 27.2M59 31 60.6 30", 0.6);
    quill.Line("M46.2 29C46.4 32 45.4 35 44.6 37.4Q45.6 39 47.2 38.6L48.8 38.2", 0.55);
    Lips(quill.At({47.8, 43}, 0, 0.88));
}

void Moustache(const Quill& quill, Tone hair) {
    quill.Shape(
        hair,
        "M47 40.2C44 39.6 42 42.6 37.4 41.4C39 45.6 45 44.8 47.2 42.4C50 45.2 57 45.8 59.4 41C54 43.2 51 39.4 47 40.2Z");
}

// All three shapes share the same upper edge, which follows the jaw of ManFace and dips to about y
// = 47 to leave room for the mouth. Spades are forked, clubs end in one point at y = 68, and the
// other two are short and round. Diamonds get here through Knight, since KingHead shows that king
// in profile.
void Beard(const Quill& quill, Tone hair, Suit suit) {
    if (suit == Suit::kSpades) {
        quill.Shape(
            hair,
            "M37.8 37Q40 43 43 43.6Q47 50 53 44Q61 42 62 32L64.4 33C66 46 61 54 58 58Q56 64 52.6 67Q49.6 64 48.4 60"
            "Q46.6 64 43.4 66C38 58 36 47 37.8 37Z");
        quill.Line(
            "M40 46Q40 55 43.4 62M43 48Q42.6 54 45 59M46 50 46.8 56M49 50 49.6 57M52 49Q53.4 56 52.4 63M55.4 47Q57 53 55 59"
            "M58.6 45Q60 50 58 54M62 40Q63 45 61 49",
            0.45);
    } else if (suit == Suit::kClubs) {
        quill.Shape(
            hair,
            "M37.8 37Q40 43 43 43.6Q47 50 53 44Q61 42 62 32L64.4 33C66 48 58 60 46 68C39 59 36 47 37.8 37Z");
        quill.Line(
            "M40 46Q40.6 55 44 61M43.4 48Q43 56 46 64M47 50Q46 55 47.6 62M50.4 49.6Q50 55 49.6 61M54 48Q54.6 54 52 60"
            "M57.6 46Q58.4 51 55.6 56M61.6 41Q62 47 59 52",
            0.45);
    } else {
        quill.Shape(
            hair,
            "M37.8 37Q40 43 43 43.6Q47 50 53 44Q61 42 62 32L64.4 33C66 46 60 57 48 57C40 57 36 47 37.8 37Z");
        quill.Line("M40 45 41 50M44 48V53M48 49.6V54M52 48.6 52.6 53M56 46.6 57 51M60 43 61 47", 0.45);
        // The curls break up the round lower edge, which lies at y = 57.
        for (const Point center : {Point{58.4, 53.4}, {41.4, 54}, {53, 56.6}, {46.8, 57}})
            Curl(quill, hair, center, 3.2);
    }
}

// Draws the head without crown or cap, which the caller adds with Headgear. Ranks other than king
// and queen are treated as jacks.
void RoyalHead(const Quill& quill, Card card) {
    if (card.rank == kKing) return KingHead(quill, card.suit);
    if (card.rank == kQueen) return QueenHead(quill, card.suit);
    JackHead(quill, card.suit);
}

// The quill must already be placed, and tilted if need be, at the brow. Mirroring comes after
// that, so the halves of a crown reflect about its own tilted axis and not about the card's.
void Headgear(const Quill& quill, Card card) {
    if (card.rank == kKing) return KingsCrown(quill.Mirrored(), card);
    if (card.rank == kQueen) return QueensCrown(quill.Mirrored(), card);
    JacksCap(quill, card);
}

}  // namespace art::cards
