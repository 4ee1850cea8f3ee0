/*
 * Draws small pictograms by tracing an outline and handing it to Relief, Wire, Fill or Stroke.
 * Painting uses up the path, so an outline that needs a second coat is traced again, and the order
 * of the calls decides what lies on top. The helpers at the top pair a shape with a bevel and are
 * gold unless told otherwise. Podium borrows Crown and Download borrows Gamepad; Saved scopes keep
 * their shifts and scales from leaking into what follows.
 */
#include "art/menu/emblems.h"

#include "art/lettering.h"
#include "art/menu/fittings.h"
#include "art/suits.h"

namespace art::menu::emblem {
namespace {

constexpr double kBevel = 2.2;
// Translucent, so the metal's shading still shows through the marks.
constexpr Ink kEngraving = kGoldLeaf[0].Faded(0.8);

void RaisedPath(cairo_t* cr, std::string_view outline, const Tones& metal = kGoldLeaf) {
    Path(cr, outline);
    Relief(cr, kBevel, metal);
}

void RaisedBox(cairo_t* cr, Box box, const Tones& metal = kGoldLeaf) {
    RoundedBox(cr, box, 1.8);
    Relief(cr, kBevel * 0.8, metal);
}

void RaisedStar(cairo_t* cr, Point center, double radius, const Tones& metal = kGoldLeaf) {
    Star(cr, center, 5, radius, radius * 0.45);
    Relief(cr, radius / 7, metal);
}

void Person(cairo_t* cr, Point center, double scale, const Tones& metal) {
    const Saved saved(cr, center, 0, scale);
    RaisedPath(cr, "M-20 24C-20 8-12 2 0 2C12 2 20 8 20 24Q0 30-20 24Z", metal);
    Circle(cr, {0, -12}, 11.5);
    Relief(cr, kBevel * 1.4, metal);
}

}  // namespace

void CountedCards(cairo_t* cr) {
    constexpr Point kBadge{19, 18};
    PlayingCard(cr, "10_spades", {-12, -3}, 56, -14);
    PlayingCard(cr, "5_hearts", {7, -4}, 56, 9);
    Circle(cr, kBadge, 16);
    Relief(cr, kBevel);
    Circle(cr, kBadge, 12.8);
    Fill(cr, kEmerald.Darker(0.3));
    Text(cr, "+1", {kBadge.x - 0.5, kBadge.y}, {"Roboto Heavy", 18});
    Fill(cr, kWhite);
}

void ShoppingBag(cairo_t* cr) {
    RaisedPath(cr, "M-22-12H22L27 27Q27 31 23 31H-23Q-27 31-27 27Z");
    Circle(cr, {-11, -4}, 2.6);
    Circle(cr, {11, -4}, 2.6);
    SuitMark(cr, Suit::kSpades, {0, 13}, 25);
    Fill(cr, kEngraving);
    // The handle is traced twice because the stroke uses up the path. The dark line is 1.4 units
    // wider than the wire and so outlines it by 0.7 on either side.
    Path(cr, "M-11-4C-16-40 16-40 11-4");
    Stroke(cr, kEngraving, 4.8);
    Path(cr, "M-11-4C-16-40 16-40 11-4");
    Wire(cr, 3.4);
}

void Trophy(cairo_t* cr) {
    // The handles come first, so that the cup covers their inner ends.
    Path(cr, "M-18-21H-29C-30-7-23 0-12 3M18-21H29C30-7 23 0 12 3");
    Wire(cr, 4.2);
    Path(cr, "M-19-28H19C20-6 14 5 4 10C3 16 5 20 12 23H-12C-5 20-3 16-4 10C-14 5-20-6-19-28Z");
    Relief(cr, kBevel * 2);
    RaisedBox(cr, {-22, -31, 44, 5});
    RaisedBox(cr, {-17, 23, 34, 9});
    Star(cr, {0, -11}, 5, 10, 4.3);
    Fill(cr, kEngraving);
    Sparkle(cr, {-14, -22}, 9);
}

void BarChart(cairo_t* cr) {
    constexpr double kHeights[] = {14, 24, 20, 38};
    double x = -29;
    for (const double height : kHeights) {
        // y points down, so subtracting the height stands the bar on 27: the first runs from 13 to
        // 27.
        RaisedBox(cr, {x, 27 - height, 12, height});
        // Bars 12 wide with gaps of 3.3 end at 28.9, which centres the row.
        x += 15.3;
    }
    RaisedBox(cr, {-33, 28, 66, 3.6}, kPlatinum);
    RaisedPath(cr, "M-31-1L-10-20L1-11L16-25L11-30L29-33L26-15L21-20L1-2L-10-11L-27 4Z",
               Glaze(Rgb(0x6fe06a)));
}

void Podium(cairo_t* cr) {
    struct Step {
        const char* place;
        Box box;
        Tones metal;
    };
    // The winner's step comes last because it overlaps its neighbours by 1 unit at either side.
    // The three boxes all end at y 31.
    constexpr Step kSteps[] = {{"2", {-33, 8, 22, 23}, kPlatinum},
                               {"3", {11, 14, 22, 17}, Glaze(Rgb(0xd98643))},
                               {"1", {-12, -4, 24, 35}, kGoldLeaf}};
    for (const Step& step : kSteps) {
        RaisedBox(cr, step.box, step.metal);
        Text(cr, step.place, step.box.Center(), {"Roboto Heavy", 7 + step.box.height * 0.45});
        Fill(cr, step.metal[0]);
    }
    Crown(cr, {0, -9}, 1);
}

void Crown(cairo_t* cr, Point foot, double scale) {
    const Saved saved(cr, foot, 0, scale);
    // The pearls stay in the path until RaisedPath adds the band, so one Relief gilds both as a
    // single shape.
    for (const Point pearl : {Point{-17, -18}, Point{0, -23}, Point{17, -18}}) Circle(cr, pearl, 2.6);
    RaisedPath(cr, "M-13 0L-17-17L-7-10L0-22L7-10L17-17L13 0Z");
    SuitMark(cr, Suit::kDiamonds, {0, -6.5}, 8);
    Fill(cr, kRuby);
}

void Medal(cairo_t* cr) {
    constexpr Point kMiddle{0, -8};
    RaisedPath(cr, "M-16 4L-25 29L-15 27L-9 35L1 9ZM16 4L25 29L15 27L9 35L-1 9Z", Glaze(kRuby.Lighter(0.1)));
    // The rosette covers the ribbons' upper corners, the farthest of which lies 20 units from its
    // middle, within the inner radius of 22.5.
    Star(cr, kMiddle, 16, 26, 22.5);
    Relief(cr, kBevel);
    Circle(cr, kMiddle, 17.5);
    SetLinear(cr, {0, -26}, {0, 10}, {{0, kGoldLeaf[0]}, {1, kGoldLeaf[1]}});
    cairo_fill(cr);
    RaisedStar(cr, kMiddle, 15);
    Sparkle(cr, {-15, -23}, 8);
}

void Gamepad(cairo_t* cr) {
    RaisedPath(cr,
               "M-17-18H17C28-18 31-6 33 9C35 23 22 25 16 15Q14 11 9 11H-9Q-14 11-16 15C-22 25-35 23-33 9"
               "C-31-6-28-18-17-18Z");
    Path(cr, "M-23-4H-10M-16.5-10.5V2.5");
    Stroke(cr, kEngraving, 4.4);
    Circle(cr, {12, -1}, 3.6);
    Circle(cr, {21, -7}, 3.6);
    Fill(cr, kEngraving);
}

void Film(cairo_t* cr) {
    RoundedBox(cr, {-32, -27, 64, 54}, 5);
    Relief(cr, kBevel);
    // Six holes at steps of 9.8 run from -27.5 to 27.5, the width of the dark screen; a change to
    // one needs the other.
    for (int hole = 0; hole < 6; ++hole) {
        for (const double y : {-23.5, 18.5}) RoundedBox(cr, {-27.5 + hole * 9.8, y, 6, 5}, 1.2);
    }
    Fill(cr, kEngraving);
    RoundedBox(cr, {-27.5, -15.5, 55, 31}, 3);
    Fill(cr, kEbony.Darker(0.5));
    RaisedPath(cr, "M-8-11L12 0L-8 11Z", kPlatinum);
}

void ChipPiles(cairo_t* cr) {
    // The piles go from back to front, by the height of their feet, so the nearer ones cover those
    // behind.
    ChipPile(cr, {-2, 8}, 18, kRuby, 6);
    ChipPile(cr, {18, 21}, 18, kSapphire, 5);
    ChipPile(cr, {-17, 26}, 18, kEmerald, 3);
    Sparkle(cr, {24, -22}, 9);
}

void Download(cairo_t* cr) {
    {
        // The scope ends before the arrow, which is drawn at full size; its tip at -5 stops just
        // above the pad, whose top lands at about -3.6.
        const Saved lowered(cr, {0, 13}, 0, 0.92);
        Gamepad(cr);
    }
    RaisedPath(cr, "M-6-34H6V-21H15L0-5L-15-21H-6Z", kPlatinum);
}

void Friends(cairo_t* cr) {
    Person(cr, {14, -5}, 0.88, kPlatinum);
    Person(cr, {-9, 1}, 1.05, kGoldLeaf);
}

void Chat(cairo_t* cr) {
    RaisedPath(cr, "M2-6H24Q32-6 32 2V14Q32 21 25 22L27 31L15 22H2Q-6 22-6 14V2Q-6-6 2-6Z", kPlatinum);
    RaisedPath(cr, "M-22-28H10Q19-28 19-19V-3Q19 6 10 6H-10L-25 18L-22 6Q-31 6-31-3V-19Q-31-28-22-28Z");
    for (const double x : {-18.0, -6.0, 6.0}) Circle(cr, {x, -11}, 3.6);
    Fill(cr, kEngraving);
}

void Ticket(cairo_t* cr) {
    const Saved tilted(cr, {}, -20);
    RaisedPath(cr,
               "M-29-19H29Q32-19 32-16V-6C24-6 24 6 32 6V16Q32 19 29 19H-29Q-32 19-32 16V6C-24 6-24-6-32-6"
               "V-16Q-32-19-29-19Z");
    for (int hole = -2; hole <= 2; ++hole) Circle(cr, {-15, hole * 7.0}, 1.6);
    Star(cr, {5, 1}, 5, 13, 5.6);
    Fill(cr, kEngraving);
}

void CardTable(cairo_t* cr) {
    constexpr const char* kTop = "M-28-24H28Q35-24 35-17C35 12 21 28 0 28C-21 28-35 12-35-17Q-35-24-28-24Z";
    Path(cr, kTop);
    SetRadial(cr, {0, -4}, 38, {{0, kEmerald.Lighter(0.12)}, {1, kEmerald.Darker(0.45)}});
    cairo_fill(cr);
    Path(cr, "M-25-10C-20 13 20 13 25-10");
    for (const double degrees : {137.0, 180.0, 223.0}) Circle(cr, Around({0, -9}, 25, degrees), 4.4);
    Stroke(cr, kLamplight, 1);
    PlayingCard(cr, "ace_spades", {-4.5, -8}, 21, -9);
    PlayingCard(cr, "10_hearts", {4.5, -8}, 21, 9);
    // The rim is laid over the finished felt. The gold stroke is 8 wide and the brown wire 6.2, so
    // 0.9 of gold shows along both sides.
    Path(cr, kTop);
    Stroke(cr, kGoldLeaf[3], 8);
    Path(cr, kTop);
    Wire(cr, 6.2, Glaze(Rgb(0x8a4a22)));
}

void CardFan(cairo_t* cr) {
    PlayingCard(cr, "10_diamonds", {-15, 2}, 54, -19);
    PlayingCard(cr, "ace_spades", {0, -2}, 54, 0);
    PlayingCard(cr, "king_hearts", {15, 2}, 54, 19);
}

void Gift(cairo_t* cr) {
    constexpr Tones kWrapping = Glaze(kRuby.Lighter(0.08));
    RaisedBox(cr, {-21, -3, 42, 30}, kWrapping);
    RaisedBox(cr, {-25, -12, 50, 12}, kWrapping);
    // The ribbon's 39 units span both boxes, from the lid's top at -12 to the foot at 27, so it
    // has to follow them.
    RaisedBox(cr, {-5, -12, 10, 39});
    Path(cr, "M0-14C-6-34-24-28-16-18Q-11-13 0-14C6-34 24-28 16-18Q11-13 0-14");
    Wire(cr, 4.6);
}

void Shield(cairo_t* cr) {
    RaisedPath(cr, "M0-31Q12-23 25-23C26 4 19 21 0 32C-19 21-26 4-25-23Q-12-23 0-31Z");
    Path(cr, "M-6.5-3V-8C-6.5-17 6.5-17 6.5-8V-3");
    Stroke(cr, kEngraving, 3.4);
    // Starts at -3, where the shackle's ends stop, so the two marks meet.
    RoundedBox(cr, {-11, -3, 22, 17}, 3);
    Fill(cr, kEngraving);
    Path(cr, "M0 3V8");
    Stroke(cr, kGoldLeaf[3], 3.4);
}

}  // namespace art::menu::emblem
