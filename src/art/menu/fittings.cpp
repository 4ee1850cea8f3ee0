/*
 * Supplies the parts that the pictures share: buttons with a pressed twin, shadows, bulbs, wedges,
 * chips and cards. Chips are drawn in units of their own radius: LyingChip moves, scales and
 * flattens the canvas, then paints ChipEdge and ChipFace with the same turn, so that their spots
 * line up. ChipPile stacks such chips from the bottom up, so that a higher one covers the one
 * beneath.
 */
#include "art/menu/fittings.h"

#include <algorithm>
#include <cmath>

#include "art/suits.h"

namespace art::menu {
namespace {

/// A lying chip's face is this much as deep as it is wide.
constexpr double kChipTilt = 0.35;
/// Of a chip's radius.
constexpr double kChipThickness = 0.3;
constexpr int kChipSpots = 6;
constexpr double kChipSpotDegrees = 24;

/// Adds the part of a chip's edge between two angles, which run from 0 at the right to 180 at the left.
void EdgeBand(cairo_t* cr, double fromDegrees, double toDegrees) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, Radians(fromDegrees), Radians(toDegrees));
    // Runs back along the chip's lower rim. Dividing by the tilt undoes the squash in LyingChip:
    // 0.3 / 0.35 is 0.857, which shrinks to 0.3 of the radius again.
    cairo_arc_negative(cr, 0, kChipThickness / kChipTilt, 1, Radians(toDegrees), Radians(fromDegrees));
    cairo_close_path(cr);
}

void ChipEdge(cairo_t* cr, Ink ink, double turn) {
    EdgeBand(cr, 0, 180);
    Fill(cr, ink);
    // Starting at -1 catches a spot that crosses the right end: with a turn of 42 it begins at -18
    // and is clamped to 0 to 6. Spots wholly at the back clamp to one angle and add an empty band.
    for (int spot = -1; spot < kChipSpots; ++spot) {
        const double from = turn + 360.0 * spot / kChipSpots;
        EdgeBand(cr, std::clamp(from, 0.0, 180.0), std::clamp(from + kChipSpotDegrees, 0.0, 180.0));
    }
    Fill(cr, kIvory);
    EdgeBand(cr, 0, 180);
    SetLinear(cr, {-1, 0}, {1, 0},
              {{0, kBlack.Faded(0.5)},
               {0.3, kBlack.Faded(0.08)},
               {0.6, kBlack.Faded(0.2)},
               {1, kBlack.Faded(0.62)}});
    cairo_fill(cr);
    cairo_arc(cr, 0, kChipThickness / kChipTilt - 0.03, 0.985, 0, kPi);
    Stroke(cr, kBlack.Faded(0.5), 0.07);
}

void ChipFace(cairo_t* cr, Ink ink, double turn) {
    Circle(cr, {}, 1);
    SetLinear(cr, {-0.6, -1}, {0.6, 1}, {{0, ink.Lighter(0.22)}, {1, ink.Darker(0.08)}});
    cairo_fill(cr);
    Radially(cr, kChipSpots, 90 + turn + kChipSpotDegrees / 2,
             [&](int) { RingPiece(cr, 0.76, 1, kChipSpotDegrees); });
    Fill(cr, kIvory);
    Disc(cr, 0.62, ink.Darker(0.3));
    Ring(cr, 0.62, kLamplight, 0.06);
    SuitMark(cr, Suit::kSpades, {}, 0.8);
    Fill(cr, kLamplight.Lighter(0.3));
    cairo_arc(cr, 0, 0, 0.98, 0, kPi);
    Stroke(cr, kWhite.Faded(0.35), 0.04);
}

}  // namespace

void AddButton(Catalogue& catalogue, const std::string& name, Size size, const Painter& paint,
               double pressedScale) {
    catalogue.Add(name, size, paint);
    catalogue.Add(name + "Pressed", size, [=](cairo_t* cr) {
        const Saved saved(cr, {size.width * (1 - pressedScale) / 2, size.height * (1 - pressedScale) / 2}, 0,
                          pressedScale);
        paint(cr);
        // Darkens just what the painter drew; transparent surroundings stay transparent.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        Flood(cr, kBlack.Faded(0.25));
    });
}

void SoftShadow(cairo_t* cr, double drop, double blur, const Painter& outline) {
    Blurred(cr, blur, [&](cairo_t* pen) {
        cairo_translate(pen, 0, drop);
        outline(pen);
        Fill(pen, kBlack.Faded(0.6));
    });
}

void Bulb(cairo_t* cr, Point center, double radius) {
    Circle(cr, center, radius * 1.35);
    Fill(cr, kGoldLeaf[0].Faded(0.75));
    Halo(cr, center, radius * 3, kLamplight.Faded(0.85));
    Circle(cr, center, radius);
    SetRadial(cr, center, radius, {{0.45, kWhite}, {1, kLamplight.Lighter(0.45)}});
    cairo_fill(cr);
}

void Wedges(cairo_t* cr, Point center, double radius, int count) {
    const double step = 360.0 / count;
    for (int ray = 0; ray < count; ++ray) {
        Polygon(cr, {center, Around(center, radius, step * (ray - 0.25)),
                     Around(center, radius, step * (ray + 0.25))});
    }
}

void LyingChip(cairo_t* cr, Point center, double radius, Ink ink, double turn) {
    const Saved saved(cr, center, 0, radius);
    cairo_scale(cr, 1, kChipTilt);
    ChipEdge(cr, ink, turn);
    ChipFace(cr, ink, turn);
}

void ChipPile(cairo_t* cr, Point foot, double radius, Ink ink, int count) {
    Ellipse(cr, {foot.x, foot.y + radius * 0.1}, radius * 1.1, radius * kChipTilt * 1.15);
    Fill(cr, kBlack.Faded(0.35));
    for (int level = 1; level <= count; ++level) {
        // Counting from 1 puts the lowest face one thickness above the foot, so that chip's
        // underside rests there.
        const Point center{foot.x + (Hash(level, count) - 0.5) * radius * 0.12,
                           foot.y - level * radius * kChipThickness};
        // The spots repeat every 60 degrees, so 81 can become 21 without a visible change, and the
        // turn stays in the range that ChipEdge covers.
        LyingChip(cr, center, radius, ink, std::fmod(level * 27.0, 360.0 / kChipSpots));
    }
}

void PlayingCard(cairo_t* cr, std::string_view card, Point center, double height, double degrees) {
    constexpr Box kCard{-67, -96, 134, 192};
    const Saved saved(cr, center, degrees, height / kCard.height);
    // Two translucent layers, the second 2.5 smaller all round, darken from 0.16 at the border to
    // about 0.29 inside and so soften the shadow's edge.
    for (const double spread : {0.0, 2.5}) {
        RoundedBox(cr, Box{kCard.x, kCard.y + 3, kCard.width, kCard.height}.Inset(spread), 11);
        Fill(cr, kBlack.Faded(0.16));
    }
    DrawPicture(cr, "Cards/" + std::string(card), kCard);
}

}  // namespace art::menu
