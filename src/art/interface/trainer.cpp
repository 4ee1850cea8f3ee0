/*
 * Paints the pictures that teach card counting: groups of cards with their shared value, a worked
 * example, a shuffle, a stopwatch and two answer marks. Three medals hold the possible values, and
 * the painters reuse them so that a value looks the same everywhere. Positions are fixed numbers
 * within each picture's size, so a change of size means moving the contents too.
 */
#include "art/interface/emblem.h"
#include "art/interface/groups.h"
#include "art/interface/palette.h"
#include "art/interface/props.h"
#include "art/lettering.h"

namespace art {
namespace {

/// Its large indices can be read on cards as small as these.
constexpr const char* kDeck = "CardsCasino/";

// The Hi-Lo values.
constexpr Medal kPlusOne{"+1", hue::kGreen};
// Uses the true minus sign, not a hyphen, so the font must have that character.
constexpr Medal kMinusOne{"−1", hue::kRed};
constexpr Medal kZero{"0", hue::kBlue};

constexpr Size kStrip{360, 120};

/// A gentle fan of `cards`, followed by the value that each of them counts.
void PaintCardGroup(cairo_t* cr, std::initializer_list<const char*> cards, const Medal& count) {
    constexpr double kPitch = 47;
    constexpr double kMiddle = 138;
    // `place` runs evenly from -half to half. Five cards stand at x 44 to 232, turned from -7 to 7
    // degrees, with the outer two 7.2 lower than the middle one. The list must not be empty, since
    // its unsigned size has 1 taken away.
    const double half = static_cast<double>(cards.size() - 1) / 2;
    double place = -half;
    for (const char* card : cards) {
        DrawProp(cr, kDeck + std::string(card),
                 {{kMiddle + place * kPitch, 55 + 1.8 * place * place}, 3.5 * place, 0.54});
        ++place;
    }
    // Follows the last card: x is 316 after five cards and 269 after three.
    DrawMedal(cr, {kMiddle + half * kPitch + 84, 60}, 76, count);
}

void PaintExample(cairo_t* cr) {
    constexpr std::pair<const char*, Medal> kCards[] = {
        {"4_clubs", kPlusOne}, {"10_hearts", kMinusOne}, {"ace_spades", kMinusOne}, {"8_diamonds", kZero}};
    double x = 33;
    for (const auto& [card, count] : kCards) {
        DrawProp(cr, kDeck + std::string(card), {{x, 46}, 0, 0.46});
        DrawMedal(cr, {x, 98}, 42, count);
        x += 64;
    }
    Text(cr, "=", {273, 54}, {.size = 38});
    Fill(cr, kWhite);
    // The sum is not computed: +1 - 1 - 1 + 0 = -1. Change it together with the cards above.
    DrawMedal(cr, {324, 55}, 70, kMinusOne);
}

/// Two halves of a deck pushed together, and the count that this leaves.
void PaintShuffle(cairo_t* cr) {
    constexpr int kCardsAHalf = 4;
    constexpr Point kPivot{120, 90};
    // A card back is slow to paint, so it is painted once and stamped.
    cairo_push_group(cr);
    DrawProp(cr, "cardBackRed", {kPivot, 0, 0.5});
    const Pattern back(cairo_pop_group(cr));
    for (int card = 0; card < kCardsAHalf; ++card) {
        for (const double side : {-1.0, 1.0}) {
            // Cards go from the outside in, later ones on top: the first pair lies 64 from the
            // middle at 34 degrees, the last 22 away at 7 degrees.
            const Saved saved(cr, {kPivot.x + side * (64 - 14 * card), 102.0 - 6 * card},
                              side * (34 - 9 * card));
            // Brings the stamped card's middle, painted at kPivot, to the origin, so that it turns
            // about itself. This must come before the source is set, which fixes the pattern to
            // the current transformation.
            cairo_translate(cr, -kPivot.x, -kPivot.y);
            cairo_set_source(cr, back.get());
            cairo_paint(cr);
        }
    }
    DrawMotionArrow(cr, {{22, 50}, {52, 4}, {112, 20}, 8});
    // The first arrow mirrored about x = 120: 22 becomes 218, 52 becomes 188.
    DrawMotionArrow(cr, {{218, 50}, {188, 4}, {128, 20}, 8});
    DrawMedal(cr, {kPivot.x, 136}, 66, kZero);
}

constexpr double kClockSize = 67;

void PaintStopwatch(cairo_t* cr) {
    const Saved saved(cr, {kClockSize / 2, 37});
    // The crown and a smaller side button come before the case, which then hides their feet.
    for (const auto& [degrees, scale] : {std::pair{0.0, 1.0}, std::pair{42.0, 0.92}}) {
        const Saved turned(cr, {}, degrees, scale);
        RoundedBox(cr, {-2.5, -30, 5, 8}, 1);
        RoundedBox(cr, {-5.5, -33, 11, 5.5}, 2);
        FillMetal(cr, kBrassTrim);
    }
    Circle(cr, {}, 25);
    FillMetal(cr, kBrassTrim);
    Circle(cr, {}, 21);
    FillDownward(cr, {{0, Rgb(0xddd3bb)}, {0.35, Rgb(0xfffcf0)}});
    cairo_move_to(cr, 0, 0);
    // Starting from the centre makes the arc a wedge, clockwise from twelve to four o'clock, where
    // the hand below points.
    cairo_arc(cr, 0, 0, 20, Radians(-90), Radians(30));
    Fill(cr, hue::kRed.Faded(0.25));
    for (int hour = 0; hour < 12; ++hour) {
        const Saved turned(cr, {}, hour * 30);
        Path(cr, hour % 3 == 0 ? "M0 -19 V-14.5" : "M0 -19 V-17");
        Stroke(cr, Rgb(0x33261a), 1.5);
    }
    Path(cr, "M-3.5 -2 L13.9 8");
    Stroke(cr, hue::kRed, 2.2);
    Circle(cr, {}, 2.6);
    Fill(cr, Rgb(0x33261a));
}

// The painter keeps only the pointer `svg`, so pass a string literal or other lasting text.
void AddAnswerMark(Catalogue& catalogue, const std::string& name, const char* svg, Ink ink) {
    constexpr double kSize = 96;
    const Metal enamel{ink.Lighter(0.5), ink, ink.Darker(0.55)};
    catalogue.Add(name, {kSize, kSize}, [=](cairo_t* cr) {
        DrawEmblem(cr, svg, {kSize / 2, kSize / 2}, 88, enamel);
    });
}

}  // namespace

void AddTrainerPictures(Catalogue& catalogue) {
    catalogue.Add("Trainer/plus", kStrip, [](cairo_t* cr) {
        PaintCardGroup(cr, {"2_spades", "3_hearts", "4_clubs", "5_diamonds", "6_spades"}, kPlusOne);
    });
    catalogue.Add("Trainer/minus", kStrip, [](cairo_t* cr) {
        PaintCardGroup(cr, {"10_spades", "jack_hearts", "queen_clubs", "king_diamonds", "ace_spades"},
                       kMinusOne);
    });
    catalogue.Add("Trainer/zero", kStrip, [](cairo_t* cr) {
        PaintCardGroup(cr, {"7_hearts", "8_clubs", "9_diamonds"}, kZero);
    });
    catalogue.Add("Trainer/example", kStrip, PaintExample);
    catalogue.Add("Trainer/shuffle", {240, 180}, PaintShuffle);
    catalogue.Add("Trainer/clock", {kClockSize, kClockSize}, PaintStopwatch);
    AddAnswerMark(catalogue, "Trainer/greenTick", "interface/tick.svg", Rgb(0x35e04c));
    AddAnswerMark(catalogue, "Trainer/redCross", "interface/cross.svg", Rgb(0xf42434));
}

}  // namespace art
