/*
 * Paints the backs of the cards, one function to a design, and lists them by name in the table
 * that Backs hands out. The painters work from the ground up, around the origin: paper or foil
 * first, ornament last, so the order of calls decides what stays visible. Motifs gather in the
 * path until a Fill or Stroke paints them, while Field, Edging and Rosette do their own painting.
 */
#include "art/cards/backs.h"

#include <cmath>

#include "art/cards/ornament.h"
#include "art/cards/papers.h"
#include "art/cards/pips.h"
#include "art/cards/settings.h"

namespace art::cards {
namespace {

void Field(cairo_t* cr, Box box, Motif motif, double size, double step, Ink ink) {
    const Saved saved(cr);
    RoundedBox(cr, box, 1);
    // The clip cuts the motifs off at the box and also clears the path, so the box itself is not
    // filled with them. It ends with `saved`.
    cairo_clip(cr);
    Diaper(cr, motif, size, step);
    Fill(cr, ink);
}

void Edging(cairo_t* cr, double inset, Motif motif, Ink ink) {
    // The two rules lie 3.6 to either side of the motifs. Callers count on this: an edging at 12
    // has its inner rule at 15.6, which is where HouseBack and VintageBack begin their field.
    Border(cr, inset - 3.6, ink, 0.7);
    RoundedBox(cr, kSheet.Inset(inset), 2);
    StampAlong(cr, motif, 5, 5.4);
    Fill(cr, ink);
    Border(cr, inset + 3.6, ink, 0.7);
}

void Setting(cairo_t* cr, void (*setting)(cairo_t*, Ink), Ink ink, double scale) {
    const Saved saved(cr, {}, 0, scale);
    setting(cr, ink);
}

void Rosette(cairo_t* cr, double radius, Ink ground, Ink line) {
    // The sizes below are for a radius of 30 and shrink together, line widths too: at radius 21
    // the scale is 0.7 and the 1.1 line becomes 0.77.
    const Saved saved(cr, {}, 0, radius / 30);
    Circle(cr, {}, 30);
    Fill(cr, ground);
    Circle(cr, {}, 29);
    Stroke(cr, line, 1.1);
    Guilloche(cr, 15, 27, 7, 4);
    Stroke(cr, line, 0.5);
    Circle(cr, {}, 13);
    Stroke(cr, line, 0.9);
    Radially(cr, 8, 0, [&](int) { Leaf(cr, {2.6, 0}, 0, 9); });
    Circle(cr, {}, 1.6);
    Fill(cr, line);
}

/// One ink inside a white margin.
void HouseBack(cairo_t* cr, Ink ground, Motif field, Motif edging) {
    constexpr Ink kLine = Rgb(0xfff8ec);
    WhitePaper(cr, {});
    RoundedBox(cr, kSheet.Inset(5.5), 4.5);
    SetRadial(cr, {}, 110, {{0, ground.Lighter(0.05)}, {1, ground.Darker(0.2)}});
    // Fill would replace the gradient with a flat ink, so Cairo is called directly.
    cairo_fill(cr);
    Field(cr, kSheet.Inset(15.6), field, 8, 8, kLine.Faded(0.62));
    Edging(cr, 12, edging, kLine);
    // Only the right half is written out. It is left open at the axis, since a closing Z would
    // make the stroke rule a line down the middle.
    BothSides(cr,
              [&] { Path(cr, "M0-75C8-62 43-68 41-40C40-26 34-26 44 0C34 26 40 26 41 40C43 68 8 62 0 75"); });
    FillAndStroke(cr, ground.Darker(0.12), kLine, 1.1);
    FourWays(cr, [&] {
        Tendril(cr, {1, -35}, -32, 34);
        Stamp(cr, kSparkle, {26, -27}, 7);
        Stamp(cr, kDot, {36, 0}, 7);
        Fill(cr, kLine);
    });
    BothWaysUp(cr, [&] { Stamp(cr, kLily, {0, -59}, 19); });
    Fill(cr, kLine);
    Rosette(cr, 30, ground.Darker(0.2), kLine);
}

void BlackBack(cairo_t* cr) {
    constexpr Ink kSilver = Rgb(0xc9ced6);
    SetFoil(cr, kSheet, Rgb(0x8d939c));
    cairo_paint(cr);
    RoundedBox(cr, kSheet.Inset(3.5), 5.5);
    SetRadial(cr, {}, 100, {{0, Rgb(0x3a3d45)}, {1, Rgb(0x121316)}});
    cairo_fill(cr);
    Field(cr, kSheet.Inset(13.6), kTrellis, 12, 12, kSilver.Faded(0.24));
    Edging(cr, 10, kChevron, kSilver);
    // Equal radii turn the four-pointed star into a regular octagon.
    Star(cr, {}, 4, 43, 43);
    Fill(cr, Rgb(0x121316));
    Setting(cr, BladeSetting, kSilver, 0.86);
    const Saved saved(cr, {}, 0, 0.62);
    FacetedPip(cr, {"M0-52 26-37 37 0 26 37 0 52", Suit::kDiamonds, Rgb(0xd81e2c)});
}

void LuxBack(cairo_t* cr) {
    constexpr std::string_view kDiamond = "M0-62 40 0 0 62-40 0Z";
    BlackStock(cr);
    Border(cr, 0.6, kGoldLeaf.Darker(0.2), 1.2);
    Border(cr, 6, kGoldLeaf, 0.9);
    {
        const Saved saved(cr);
        RoundedBox(cr, kSheet.Inset(9), 2);
        // The path is kept, so the stroke below draws the panel's outline along with the rays; the
        // clip hides the outer half of that line.
        cairo_clip_preserve(cr);
        Rays(cr, 72, 20, 120);
        SetFoil(cr, kSheet, kGoldLeaf);
        // The overload without an ink keeps the foil as the source.
        Stroke(cr, 0.5);
    }
    // Largest first: each smaller diamond covers the middle of the one before and leaves a band,
    // with tips about 71.9, 64.5 and 49.6 from the centre.
    for (const double scale : {1.16, 1.04, 0.8}) {
        const Saved saved(cr, {}, 0, scale);
        Path(cr, kDiamond);
        FillAndStroke(cr, Rgb(0x0e0d0c), kGoldLeaf.Lighter(0.2), 0.9);
    }
    FourWays(cr, [&] { Path(cr, "M0 0C9-12 7-26 0-36M0 0C4-14 10-19 15-20C17-12 12-4 0 0C10-6 18-5 24 0"); });
    Stroke(cr, kGoldLeaf.Lighter(0.3), 0.8);
}

/// A disc of dots that shrink towards its rim, on a screen turned by `degrees`.
void HalftoneDisc(cairo_t* cr, Point center, double degrees, Ink ink) {
    constexpr int kReach = 14;
    constexpr double kPitch = 5.4;
    const Saved saved(cr, center, degrees);
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column) {
            // The radius falls from 4.4 in the middle to 2.2 at 7 steps and 0 at 14. In the grid's
            // corners it is negative, and the test below drops those dots, which makes the disc
            // round.
            const double radius = 4.4 * (1 - std::hypot(row, column) / kReach);
            if (radius > 0.3) Circle(cr, {column * kPitch, row * kPitch}, radius);
        }
    }
    // Multiplying darkens the places where discs overlap, as printed inks do. The dots of one disc
    // share a single fill, so they don't darken each other. `saved` puts the operator back.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    Fill(cr, ink);
}

void CmykBack(cairo_t* cr) {
    MinimalPaper(cr, {});
    HalftoneDisc(cr, {-24, -48}, 15, kCyan);
    HalftoneDisc(cr, {24, 48}, 75, kMagenta);
    BothWaysUp(cr, [&] { HalftoneDisc(cr, {36, -34}, 0, kYellow); });
    Border(cr, 2, kWhite, 7);
    Border(cr, 6, kKey, 1.6);
    Circle(cr, {}, 22);
    Fill(cr, kKey);
    Circle(cr, {}, 11);
    Rays(cr, 4, 0, 18);
    Stroke(cr, kWhite, 1.4);
}

void VintageBack(cairo_t* cr) {
    constexpr Ink kTeal = Rgb(0x2c5558);
    constexpr Ink kCream = Rgb(0xefdfb8);
    AgedStock(cr, 0);
    Field(cr, kSheet.Inset(15.6), kTrellis, 5.4, 5.4, kTeal.Faded(0.8));
    Edging(cr, 12, kLaurel, kTeal);
    Ellipse(cr, {}, 44, 68);
    FillAndStroke(cr, kCream, kTeal, 1.4);
    Setting(cr, BanknoteSetting, kTeal, 1);
    Setting(cr, ScrollSetting, Rgb(0x96321f), 0.62);
    Rosette(cr, 21, kTeal, kCream);
}

void WoodBack(cairo_t* cr) {
    constexpr Ink kChar = Rgb(0x2e1506);
    constexpr Ink kMaple = Rgb(0xf0d3a0);
    WoodStock(cr, 0);
    RoundedBox(cr, kSheet.Inset(13), 2);
    // Not quite opaque, so the wood shows through. The panel starts at 13, where the edging at 9.4
    // has its inner rule.
    Fill(cr, Rgb(0x5a2408, 0.72));
    Edging(cr, 9.4, kChevron, kChar);
    Setting(cr, KnotSetting, kMaple, 0.86);
    FourWays(cr, [&] {
        Tendril(cr, {5, -66}, -4, 36);
        Fill(cr, kMaple);
    });
    // The diagonal star comes first, at 0.76 of the size, so the upright one lies over it. Each
    // ray is a light half and a dark half that meet on its axis, which gives it a folded look.
    for (const double turn : {45, 0}) {
        const Saved saved(cr, {}, turn, turn > 0 ? 0.76 : 1);
        Radially(cr, 4, 0, [&](int) { Path(cr, "M0 0V-36L8-8Z"); });
        Fill(cr, kMaple);
        Radially(cr, 4, 0, [&](int) { Path(cr, "M0 0V-36L-8-8Z"); });
        Fill(cr, kChar);
    }
}

void NoxBack(cairo_t* cr) {
    constexpr Ink kStarlight = Rgb(0xb9c9f7);
    constexpr Ink kMoon = Rgb(0xf7e7b2);
    NightSky(cr, 0);
    Border(cr, 0.5, kStarlight.Faded(0.7), 1.2);
    Border(cr, 6, kStarlight, 0.6);
    Setting(cr, OrbitSetting, kStarlight, 0.92);
    Rays(cr, 36, 30, 39);
    Stroke(cr, kMoon.Faded(0.6), 0.5);
    Stamp(cr, kCrescent, {}, 50, -20);
    Fill(cr, kMoon);
    Twinkle(cr, {4, -10}, 9, kStarlight);
    Twinkle(cr, {15, -14}, 6, kStarlight);
    Twinkle(cr, {12, -2}, 7, kStarlight);
    FourWays(cr, [&] {
        Twinkle(cr, {49, -78}, 10, kStarlight);
        Stamp(cr, kCrescent, {15, -77}, 8, 200);
        Circle(cr, {0, -77}, 4);
        Fill(cr, kMoon);
    });
}

void MinimalBack(cairo_t* cr) {
    MinimalPaper(cr, {});
    RoundedBox(cr, kSheet.Inset(6), 4);
    Fill(cr, Rgb(0xee4f48));
    Field(cr, kSheet.Inset(12), kDot, 3.4, 16, kWhite.Faded(0.5));
    Stamp(cr, "M0-5 5 0 0 5-5 0Z", {}, 80);
    Fill(cr, kWhite);
    for (int i = 0; i < 4; ++i) {
        const Suit suit = SuitInTurn(i);
        // Steps of 90 degrees put the suits above, right, below and left of the centre; moving the
        // origin without turning it keeps each pip upright.
        const Saved saved(cr, Around({}, 16, 90.0 * i), 0, 0.16);
        FlatPip(cr, {kRoundPips[suit], suit, Card{kAce, suit}.IsRed() ? Rgb(0xee4f48) : Rgb(0x263043)});
    }
}

void GrandeurBack(cairo_t* cr) {
    constexpr Ink kNavy = Rgb(0x131f48);
    constexpr Ink kGilt = Rgb(0xe8c568);
    SetFoil(cr, kSheet, kGoldLeaf);
    cairo_paint(cr);
    RoundedBox(cr, kSheet.Inset(3.5), 5.5);
    SetRadial(cr, {}, 100, {{0, kNavy.Lighter(0.1)}, {1, kNavy.Darker(0.3)}});
    cairo_fill(cr);
    Edging(cr, 10, kLaurel, kGilt);
    FourWays(cr, [&] {
        Tendril(cr, {3, -58}, -11, 39);
        Tendril(cr, {1, -33}, -52, 23);
        Tendril(cr, {36, -2}, -84, -39);
        Fill(cr, kGilt);
    });
    BothWaysUp(cr, [&] { Stamp(cr, kLily, {0, -69}, 15); });
    Fill(cr, kGilt);
    Rosette(cr, 26, Rgb(0x7c1430), kGilt);
    Circle(cr, {}, 28.6);
    StampAlong(cr, kDot, 5, 3.6);
    Fill(cr, kGilt);
}

void ShadowBack(cairo_t* cr) {
    constexpr Ink kMist = Rgb(0xb592e6);
    constexpr Ink kNight = Rgb(0x10061f);
    DuskSky(cr);
    // Disc and halo in one gradient of radius 72: the step from 0.42 to 0.44 is the disc's edge,
    // about 30 to 32 from the centre, and from there the glow fades out. The last stop is
    // transparent, so the sky beyond stays as it was.
    SetRadial(cr, {}, 72,
              {{0, Rgb(0xfbeaff)}, {0.42, Rgb(0xe2b4ee)}, {0.44, Rgb(0xd070c8, 0.6)}, {1, Rgb(0xd070c8, 0)}});
    cairo_paint(cr);
    BothWaysUp(cr, [&] {
        for (const int side : {-1, 1}) {
            // The left tree turns 12 degrees clockwise and the right one 12 degrees back, so both
            // lean towards the middle.
            const Saved saved(cr, {side * 50.0, 92}, side * -12, side > 0 ? 0.82 : 0.56);
            BareTree(cr, kNight, 7 + side);
        }
        Path(cr, "M-64 93V80Q-30 72 0 82Q36 74 64 78V93Z");
        Fill(cr, kNight);
    });
    Stamp(cr, kBat, {-9, -8}, 19, -18);
    Stamp(cr, kBat, {11, 3}, 14, 14);
    Stamp(cr, kBat, {-4, 14}, 10, -6);
    Fill(cr, kNight);
    Border(cr, 1.5, kNight, 8);
    Border(cr, 0.5, kMist.Faded(0.75), 1.2);
    Border(cr, 5.5, kMist, 0.7);
}

void FeralBack(cairo_t* cr) {
    constexpr Ink kForest = Rgb(0x173a26);
    constexpr Ink kCream = Rgb(0xf3edd0);
    Flood(cr, kCream);
    const Saved saved(cr);
    RoundedBox(cr, kSheet.Inset(5), 4.5);
    cairo_clip(cr);
    Flood(cr, kForest);
    FourWays(cr, [&] {
        // The dark green sprigs are laid first, to lie behind the light ones and the flowers.
        Path(cr, "M58-4Q44-40 54-80M4-36Q22-56 14-84M30-20Q44-52 32-84");
        Sprig(cr, Rgb(0x2f6a40), 15);
        Path(cr, "M0-34C4-58 26-76 46-72M24-26Q46-34 48-54M32-4Q46-6 50-20");
        Sprig(cr, Rgb(0x8fb85c), 11);
        for (const Point flower : {Point{0, -72}, {30, -48}, {50, 0}}) Stamp(cr, kQuatrefoil, flower, 10, 45);
        Fill(cr, Rgb(0xe58a3a));
    });
    Circle(cr, {}, 28);
    FillAndStroke(cr, kCream, Rgb(0xd9a441), 2);
    // Both halves gather in one path, and the single Fill after them closes the open outline along
    // the axis they share.
    BothSides(cr, [&] {
        Path(cr, "M0-2C6-2 7 3 11 7C16 14 9 19 4 16.6Q2 15.6 0 15.6");
        Ellipse(cr, {5.6, -12}, 4.2, 6.2);
        Ellipse(cr, {15, -3}, 3.8, 5.4);
    });
    Fill(cr, Rgb(0x5a3a1c));
}

constexpr Back kBacks[] = {
    {"cardBackRed", [](cairo_t* cr) { HouseBack(cr, Rgb(0xb5141f), kTrellis, kLozenge); }},
    {"cardBackBlue", [](cairo_t* cr) { HouseBack(cr, Rgb(0x1a448f), kScale, kLaurel); }},
    {"cardBackPurple", [](cairo_t* cr) { HouseBack(cr, Rgb(0x6b2580), kQuatrefoil, kDot); }},
    {"cardBackBlack", BlackBack},
    {"cardBackLUX", LuxBack},
    {"cardBackCMYK", CmykBack},
    {"cardBackVintage", VintageBack},
    {"cardBackWood", WoodBack},
    {"cardBackNOX", NoxBack},
    {"cardBackMinimal", MinimalBack},
    {"cardBackGrandeur", GrandeurBack},
    {"cardBackShadow", ShadowBack},
    {"cardBackFeral", FeralBack},
};

}  // namespace

// The span views a table that lives as long as the program, so callers may keep it.
std::span<const Back> Backs() {
    return kBacks;
}

}  // namespace art::cards
