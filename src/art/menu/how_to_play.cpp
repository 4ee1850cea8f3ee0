// The four illustrations of the rules. They hold no words, so that they serve every language.

#include <string>

#include "art/catalogue.h"
#include "art/lettering.h"
#include "art/menu/emblems.h"
#include "art/menu/families.h"
#include "art/menu/fittings.h"

namespace art::menu {
namespace {

constexpr double kSide = 429;
constexpr double kMiddle = kSide / 2;
constexpr double kCardHeight = 132;

using Cards = std::initializer_list<const char*>;

void PaintCloth(cairo_t* cr) {
    constexpr Box kWhole{0, 0, kSide, kSide};
    // The glow's centre is above the middle, at (214.5, 171.6), and its radius of about 334.6 ends
    // almost exactly at the two lower corners, so the darkest green falls there.
    SetRadial(cr, {kMiddle, kMiddle * 0.8}, kSide * 0.78,
              {{0, Rgb(0x23804c)}, {0.6, Rgb(0x125632)}, {1, Rgb(0x062917)}});
    cairo_paint(cr);
    SetSpeckle(cr);
    cairo_paint_with_alpha(cr, 0.07);
    RoundedBox(cr, kWhole.Inset(3), 1);
    Stroke(cr, kGoldLeaf[0], 12);
    RoundedBox(cr, kWhole.Inset(3.5), 1);
    Wire(cr, 6);
    RoundedBox(cr, kWhole.Inset(15), 4);
    Stroke(cr, kLamplight.Faded(0.35), 1);
}

// Fans the cards evenly about `center`. `place` rises by 1 and is balanced about 0: two cards get
// -0.5 and 0.5, three get -1, 0 and 1. At height 132 three cards stand 35.64 apart, the outer two
// 2.64 lower and turned by 8 either way. Later cards overlap earlier ones.
void Hand(cairo_t* cr, Cards cards, Point center, double height = kCardHeight) {
    double place = -static_cast<double>(cards.size() - 1) / 2;
    for (const char* card : cards) {
        PlayingCard(cr, card, {center.x + place * height * 0.27, center.y + place * place * height * 0.02},
                    height, place * 8);
        ++place;
    }
}

// The coloured disc has 0.86 of the raised one's radius, which leaves a rim round it, 3.5 wide at
// the usual radius of 25.
void Total(cairo_t* cr, int total, Point center, Ink ink, double radius = 25) {
    Circle(cr, center, radius);
    Relief(cr, 3);
    Circle(cr, center, radius * 0.86);
    SetLinear(cr, {0, center.y - radius}, {0, center.y + radius}, {{0, ink}, {1, ink.Darker(0.55)}});
    cairo_fill(cr);
    Text(cr, std::to_string(total), center, {"Roboto Bold", radius * 1.08});
    Fill(cr, kWhite);
}

void LostMark(cairo_t* cr, Point center) {
    const Saved saved(cr, center, 45);
    RoundedBox(cr, {-15, -3.5, 30, 7}, 2);
    RoundedBox(cr, {-3.5, -15, 7, 30}, 2);
    Relief(cr, 2, Glaze(Rgb(0xff4b4b)));
}

/// A figure in a waistcoat and bow tie.
void Dealer(cairo_t* cr, Point center) {
    const Saved saved(cr, center);
    Path(cr, "M-34 42C-34 14-22 6 0 6C22 6 34 14 34 42Q0 50-34 42Z");
    Relief(cr, 3, kPlatinum);
    Path(cr, "M-23 44V11L-13 7L0 34L13 7L23 11V44Q0 48-23 44Z");
    Fill(cr, kEbony.Darker(0.4));
    Ellipse(cr, {0, -14}, 16, 20);
    Relief(cr, 5, Glaze(Rgb(0xf6c9a0)));
    Path(cr, "M-16-12C-24-30-12-39 2-38C16-39 23-27 16-12C15-20 12-23 8-26C2-21-8-21-13-22Z");
    Emboss(cr, 4, Glaze(Rgb(0x53301a)));
    Path(cr, "M0-6C-4-9-7-3-11-5C-8 0-2-1 0-3C2-1 8 0 11-5C7-3 4-9 0-6Z");
    for (const double x : {-6.0, 6.0}) Circle(cr, {x, -14}, 1.7);
    Fill(cr, Rgb(0x3a2010));
    Path(cr, "M-10 7L10 18V7L-10 18Z");
    Fill(cr, kRuby);
}

/// The player's bet.
void Stake(cairo_t* cr, Point center) {
    DrawProp(cr, "ChipsOriginal/chip50", {{center.x - 12, center.y + 16}, -20, 0.66});
    DrawProp(cr, "ChipsOriginal/chip5", {{center.x + 16, center.y + 6}, 25, 0.66});
    DrawProp(cr, "ChipsOriginal/chip100", {{center.x - 4, center.y - 18}, -8, 0.66});
}

/// The printed arc between the dealer's side and the player's, with a gap in its middle.
void Divider(cairo_t* cr, double gap) {
    const Saved saved(cr, {kMiddle, kMiddle});
    // Both mirrored halves gather in one path, since restoring the state leaves the path alone,
    // and the one Stroke then draws them. `gap` is measured to one side of the middle: 40 leaves
    // 80 open.
    BothSides(cr, [&] {
        cairo_move_to(cr, gap, 0);
        cairo_curve_to(cr, 90, 0, 140, -8, 185, -24);
    });
    Stroke(cr, kLamplight.Faded(0.55), 2);
}

void PaintGoal(cairo_t* cr) {
    constexpr double kScaleY = 352;
    Halo(cr, {kMiddle, 150}, 190, kLamplight.Faded(0.35));

    Hand(cr, {"7_diamonds", "4_clubs", "king_hearts"}, {kMiddle, 152}, 200);
    // The height of this line is written out in the path, so it has to change together with
    // kScaleY.
    Path(cr, "M56 352H372");
    Stroke(cr, kLamplight.Faded(0.6), 3);
    for (int total = 17; total <= 20; ++total) {
        // From 17 to 20 the share of emerald grows by quarters, 0.25 to 1, and the discs stand 52
        // apart, from 54 to 210.
        Total(cr, total, {54 + (total - 17) * 52.0, kScaleY}, kEbony.Mixed(kEmerald, (total - 16) / 4.0), 21);
    }
    Halo(cr, {284, kScaleY}, 80, kLamplight);
    emblem::Crown(cr, {284, kScaleY - 38}, 1.2);
    Total(cr, 21, {284, kScaleY}, kEmerald, 36);
    Total(cr, 22, {368, kScaleY}, kRuby, 23);
    LostMark(cr, {368, kScaleY - 42});
}

// The dealer's 20 beats both hands below, in two ways: 18 is lower, and 9, 6 and a jack make 25,
// which is over 21.
void PaintDealerWins(cairo_t* cr) {
    Divider(cr, 0);
    Dealer(cr, {82, 100});
    Hand(cr, {"10_spades", "queen_hearts"}, {kMiddle, 108});
    Halo(cr, {346, 112}, 66, kLamplight.Faded(0.8));
    emblem::Crown(cr, {346, 82}, 1.15);
    Total(cr, 20, {346, 114}, kEmerald, 30);
    Hand(cr, {"10_clubs", "8_diamonds"}, {112, 304});
    Total(cr, 18, {112, 374}, kRuby);
    LostMark(cr, {158, 388});
    Hand(cr, {"9_hearts", "6_spades", "jack_diamonds"}, {304, 304});
    Total(cr, 25, {304, 374}, kRuby);
    LostMark(cr, {350, 388});
}

void PaintTie(cairo_t* cr) {
    Divider(cr, 40);
    Dealer(cr, {82, 100});
    Hand(cr, {"10_clubs", "9_diamonds"}, {kMiddle, 108});
    Total(cr, 19, {346, 108}, kSapphire, 30);
    // An equals sign in the divider's gap: the bars span 199.5 to 229.5, centred on kMiddle, and
    // reach 26 to either side where 40 is open.
    for (const double y : {kMiddle - 15, kMiddle + 4}) RoundedBox(cr, {kMiddle - 26, y, 52, 11}, 3);
    Relief(cr, 3);
    Stake(cr, {80, 330});
    Hand(cr, {"9_spades", "king_hearts"}, {kMiddle, 322});
    Total(cr, 19, {346, 322}, kSapphire, 30);
}

void PaintAce(cairo_t* cr) {
    Halo(cr, {kMiddle, 120}, 150, kLamplight.Faded(0.4));
    PlayingCard(cr, "ace_spades", {kMiddle, 120}, 176);
    {
        const Saved saved(cr, {kMiddle, 120});
        // The arrows point from the ace to the discs 138 away on either side, then down from those
        // discs to the hand that uses that value.
        BothSides(cr,
                  [&] { Path(cr, "M68-5H84V-13L100 0L84 13V5H68ZM133 46H143V82H151L138 98L125 82H133Z"); });
        Relief(cr, 2.5);
    }
    Total(cr, 1, {kMiddle - 138, 120}, kSapphire, 33);
    Total(cr, 11, {kMiddle + 138, 120}, kSapphire, 33);
    // Here the ace counts 1, because 11 would make 29; beside the queen it counts 11 and makes 21.
    Hand(cr, {"10_diamonds", "8_clubs", "ace_spades"}, {122, 304});
    Total(cr, 19, {122, 374}, kEmerald);
    Hand(cr, {"queen_hearts", "ace_spades"}, {318, 304});
    Total(cr, 21, {318, 374}, kEmerald);
}

}  // namespace

void AddHowToPlay(Catalogue& catalogue) {
    int step = 0;
    // The order of this list numbers the pictures: `step` is raised before use, so PaintGoal
    // becomes howToStep1 and PaintAce howToStep4.
    for (const auto paint : {PaintGoal, PaintDealerWins, PaintTie, PaintAce}) {
        catalogue.Add("HowToPlay/howToStep" + std::to_string(++step), {kSide, kSide}, [paint](cairo_t* cr) {
            PaintCloth(cr);
            paint(cr);
        });
    }
}

}  // namespace art::menu
