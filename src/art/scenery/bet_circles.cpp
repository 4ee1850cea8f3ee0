/*
 * Paints six round pictures, each a double ring with a faint emblem inside and an ornament along
 * it. The painters draw about the origin, and AddBetCircles ties each to its name. Motif helpers
 * such as Circle and PointedLeaf trace into the current cairo path, and a later Fill or Stroke
 * inks what has gathered there. Rose and HollyLeaf fill by themselves, so call them only when no
 * traced shape still waits for its ink.
 */
#include "art/motifs.h"
#include "art/scenery/scenery.h"
#include "art/suits.h"

namespace art {
namespace {

// Half a side, 96, bounds the drawing: the roses of the wreath reach 77 + 12.5 = 89.5.
constexpr Size kCircleSize{192, 192};
constexpr double kRingRadius = 63;

constexpr Ink kSilver = Rgb(0xe6eef7);

void DoubleRing(cairo_t* cr, double radius, Ink ink) {
    Ring(cr, radius, ink, 2.4);
    Ring(cr, radius - 5, ink.Faded(0.6), 0.9);
}

void Beads(cairo_t* cr, double radius, int count, Ink ink) {
    // The beads gather in one path, so a single fill inks them.
    Radially(cr, count, 0, [&](int) { Circle(cr, {0, -radius}, 1.1); });
    Fill(cr, ink);
}

/// A faint suit in a rosette, which the chips cover.
void Emblem(cairo_t* cr, Suit suit, Ink ink) {
    SuitMark(cr, suit, {0, -1}, 38);
    Fill(cr, ink.Faded(0.4));
    // A wave takes 360 / 16 = 22.5 degrees. The half turn between the two circles is 8 whole waves
    // and changes nothing; the extra 11.25 sets the crests of one on the troughs of the other.
    Radially(cr, 2, 0, [&](int i) {
        const Saved shifted(cr, {}, i * 11.25);
        WavyCircle(cr, 37, 2.5, 16);
    });
    Stroke(cr, ink.Faded(0.35), 0.8);
}

/// Two branches that grow from the bottom up to `reach` degrees from the top.
void Laurel(cairo_t* cr, double reach, Ink ink) {
    constexpr double kRadius = 75;
    constexpr int kPairs = 11;
    BothSides(cr, [&] {
        // 184 is 4 degrees past the bottom, so the two mirrored stems cross there.
        ArcBetween(cr, kRadius, reach, 184);
        Stroke(cr, ink, 1.3);
        for (int i = 0; i <= kPairs; ++i) {
            // Both ends count, which makes 12 pairs of leaves: from 168 degrees at i = 0 to
            // `reach` at i = 11, while the length falls from 19 to 14.6.
            const double degrees = 168 - (168 - reach) * i / kPairs;
            const Point stalk = Around({}, kRadius, degrees);
            const double length = 19 - 0.4 * i;
            PointedLeaf(cr, stalk, degrees - 58, length, length * 0.36);
            // The branch grows towards `degrees` - 90, so the leaves lean 32 degrees outwards and
            // 34 inwards. The last inner leaf leans only 10, to close the tip.
            PointedLeaf(cr, stalk, degrees - (i == kPairs ? 100 : 124), length * 0.88, length * 0.32);
        }
        Fill(cr, ink);
    });
}

/// Rings of petals, parted by lines where the cloth shows through.
void Rose(cairo_t* cr, Point center, double radius, Ink ink) {
    // The petals are drawn for a radius of 10; a radius of 12.5 scales them by 1.25.
    const Saved saved(cr, center, 0, radius / 10);
    int ring = 0;
    for (const double size : {1.0, 0.68, 0.4}) {
        // From the outside in, so that smaller rings lie on top. Each is turned by half the 72
        // degrees between petals, to cover the gaps of the ring before.
        const Saved scaled(cr, {}, 36 * ring++, size);
        Radially(cr, 5, 0, [&](int) {
            Path(cr, "M0 1C-9-2-7-10 0-10C7-10 8-3 0 1Z");
            // CLEAR erases down to transparency whatever was painted here before. The line
            // straddles the petal's edge and the fill then covers its inner half, which leaves a
            // gap of 0.6 outside.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            // Dividing by `size` undoes the ring's scale: at 0.4 the width is 3, which is drawn as
            // 1.2.
            cairo_set_line_width(cr, 1.2 / size);
            cairo_stroke_preserve(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            Fill(cr, ink);
        });
    }
}

void PaintPlain(cairo_t* cr) {
    DoubleRing(cr, kRingRadius + 7, kGoldPrint);
    Beads(cr, kRingRadius - 4, 48, kGoldPrint.Faded(0.7));
    Emblem(cr, Suit::kSpades, kGoldPrint);
}

void PaintSilverWreath(cairo_t* cr) {
    DoubleRing(cr, kRingRadius - 2, kSilver);
    Laurel(cr, 26, kSilver);
    Star(cr, {0, -75}, 5, 8, 3.3);
    Fill(cr, kSilver);
    Emblem(cr, Suit::kClubs, kSilver);
}

void PaintGoldWreath(cairo_t* cr) {
    // Lasts to the end of the function, so the crown shrinks too; the ring of 61 comes out at
    // 57.3.
    const Saved smaller(cr, {}, 0, 0.94);
    DoubleRing(cr, kRingRadius - 2, kGoldPrint);
    Laurel(cr, 32, kGoldPrint);
    Emblem(cr, Suit::kDiamonds, kGoldPrint);
    const Saved crown(cr, {0, -76});
    Path(cr, "M-11 4L-14-8L-6-2L0-11L6-2L14-8L11 4ZM-11 6H11V9H-11Z");
    Fill(cr, kGoldPrint);
}

void PaintRoseWreath(cairo_t* cr) {
    constexpr Ink kPetal = Rgb(0xffc2cf);
    DoubleRing(cr, kRingRadius - 2, kGoldPrint);
    // The roses stand 60 degrees apart, and each draws its twigs out to 30 on both sides, where
    // they meet those of its neighbours.
    Radially(cr, 6, 30, [&](int) {
        BothSides(cr, [&] {
            ArcBetween(cr, 75, 9, 30);
            Stroke(cr, kGoldPrint, 1.1);
            for (const double degrees : {9.0, 17.0}) {
                PointedLeaf(cr, Around({}, 75, degrees), degrees + 52, 14, 6);
                PointedLeaf(cr, Around({}, 75, degrees), degrees + 130, 12, 5);
            }
            Circle(cr, Around({}, 75, 30), 2.2);
            Fill(cr, kGoldPrint);
        });
        Rose(cr, {0, -77}, 12.5, kPetal);
    });
    Emblem(cr, Suit::kHearts, kPetal);
}

void PaintSunburst(cairo_t* cr) {
    DoubleRing(cr, kRingRadius, kSilver);
    Radially(cr, 72, 0, [&](int i) {
        // Of 72 rays, 5 degrees apart, each ninth is a diamond, which makes 8. The rays beside a
        // diamond are 4 long instead of 9, to leave it room.
        if (i % 9 == 0) return Polygon(cr, {{0, -67}, {4, -76}, {0, -87}, {-4, -76}});
        cairo_rectangle(cr, -0.6, -68, 1.2, i % 9 == 1 || i % 9 == 8 ? -4 : -9);
    });
    Fill(cr, kSilver);
    Emblem(cr, Suit::kSpades, kSilver);
}

void HollyLeaf(cairo_t* cr, Point stalk, double degrees, Ink ink) {
    const Saved saved(cr, stalk, degrees, 0.95);
    // The half outline stays 0.4 off the axis, so the mirrored halves leave a vein between them
    // that closes at the tip.
    BothSides(cr, [&] { Path(cr, "M.4 0Q2-4 6-4Q4-8 7.5-11Q3.5-13 5-18Q1.5-18 0-24L.4-16Z"); });
    Fill(cr, ink);
}

void Snowflake(cairo_t* cr, Ink ink) {
    Radially(cr, 6, 0, [&](int) { Path(cr, "M0 0V-32M-6-30L0-24L6-30M-9-24L0-15L9-24M-4-7L0-9L4-7"); });
    Stroke(cr, ink, 1.8);
}

void Bow(cairo_t* cr, Ink ink) {
    const Saved saved(cr, {0, 73});
    BothSides(cr, [&] {
        Path(cr, "M2 2L15 19L9 18L7 22L-1 5ZM3-2C10-13 24-14 23-3C23 7 11 6 3 2Z");
        FillAndStroke(cr, ink, kGoldPrint, 1);
    });
    Disc(cr, 4.5, kGoldPrint);
}

void PaintChristmas(cairo_t* cr) {
    constexpr Ink kHolly = Rgb(0xa5e8a0);
    constexpr Ink kBerry = Rgb(0xff5348);
    DoubleRing(cr, kRingRadius - 2, kGoldPrint);
    // Nine sprigs stand 40 degrees apart from the top, so the bottom falls midway between two of
    // them, and the bow goes there.
    Radially(cr, 9, 0, [&](int) {
        BothSides(cr, [&] {
            HollyLeaf(cr, {3, -76}, 74, kHolly);
            HollyLeaf(cr, {3, -74}, 112, kHolly.Darker(0.18));
        });
        for (const Point berry : {Point{-3.4, -73}, Point{3.4, -73}, Point{0, -79}}) {
            Circle(cr, berry, 3.5);
            // The berry keeps its path while the gradient is set; the plain cairo_fill then uses
            // that gradient, where Fill would want a single ink.
            SetRadial(cr, {berry.x - 1, berry.y - 1}, 3, {{0, kBerry.Lighter(0.7)}, {1, kBerry}});
            cairo_fill(cr);
        }
    });
    Bow(cr, kBerry);
    Snowflake(cr, kWhite.Faded(0.5));
}

}  // namespace

void AddBetCircles(Catalogue& catalogue) {
    AddCentered(catalogue, "Labels/betCircleTransparent", kCircleSize, PaintPlain);
    AddCentered(catalogue, "Labels/betCircleSilverWreath", kCircleSize, PaintSilverWreath);
    AddCentered(catalogue, "Labels/betCircleGoldWreath", kCircleSize, PaintGoldWreath);
    AddCentered(catalogue, "Labels/betCircleGoldWreathRose", kCircleSize, PaintRoseWreath);
    AddCentered(catalogue, "Labels/betCircleBlack", kCircleSize, PaintSunburst);
    AddCentered(catalogue, "Labels/betCircleChristmas", kCircleSize, PaintChristmas);
}

}  // namespace art
