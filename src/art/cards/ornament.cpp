/*
 * Builds repeated and grown ornaments out of path data. Stamps, line patterns and leaves stay on
 * the current path, so that a caller can gather many and paint them at once; they survive the
 * restored transform because cairo stores paths in device space. `StampAlong` and `Sprig` start
 * from the path they find, so nothing unrelated may be pending. `SetFoil` merely sets the source
 * for whatever is painted next.
 */
#include "art/cards/ornament.h"

#include <algorithm>
#include <cmath>

#include "art/cards/card.h"

namespace art::cards {
namespace {

/// The whole numbers whose multiples of `step` cover a stretch.
struct Steps {
    // Rounds outwards: from -10, a length of 20 and a step of 6 give -2 to 2, which is -12 to 12.
    // `step` must be above zero.
    Steps(double from, double length, double step)
        : first(static_cast<int>(std::floor(from / step))),
          last(static_cast<int>(std::ceil((from + length) / step))) {}

    int first;
    int last;
};

struct Bough {
    Point root;
    double heading;
    double length;
    int number;  ///< Its two twigs are numbered twice this, and one more.
};

/// Adds `bough` to the path, and its twigs to `twigs`.
void Grow(cairo_t* cr, const Bough& bough, int seed, std::vector<Bough>& twigs) {
    const double whim = Hash(bough.number, 5, seed) - 0.5;
    const Point elbow = Around(bough.root, bough.length / 2, bough.heading + 44 * whim);
    const Point tip = Around(bough.root, bough.length, bough.heading);
    cairo_move_to(cr, bough.root.x, bough.root.y);
    cairo_curve_to(cr, elbow.x, elbow.y, elbow.x, elbow.y, tip.x, tip.y);
    // The trunk is 1, its twigs 2 and 3, theirs 4 to 7, so no two boughs hash the same number.
    // `twigs` must not be the list that holds `bough`, since growing it could move `bough` away.
    twigs.push_back({tip, bough.heading - 27 + 26 * whim, bough.length * 0.72, 2 * bough.number});
    twigs.push_back({tip, bough.heading + 22 + 26 * whim, bough.length * 0.68, 2 * bough.number + 1});
}

}  // namespace

void Stamp(cairo_t* cr, Motif motif, Point center, double size, double degrees) {
    const Saved saved(cr, center, degrees, size / 10);
    Path(cr, motif);
}

void StampAlong(cairo_t* cr, Motif motif, double size, double step) {
    for (const Station& station : Stations(cr, step)) Stamp(cr, motif, station.at, size, station.heading);
}

void Diaper(cairo_t* cr, Motif motif, double size, double step) {
    const Box area = ClipBounds(cr);
    const double half = step / 2;
    const Steps rows(area.y, area.height, half);
    const Steps columns(area.x, area.width, half);
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            // Takes every other point of a grid of half steps, counted from the origin and not
            // from the clip's corner. At step 10, row 0 has motifs at 0 and 10, row 1 at 5 and 15.
            if ((row + column) % 2 == 0) Stamp(cr, motif, {column * half, row * half}, size);
        }
    }
}

void Hatch(cairo_t* cr, double degrees, double step) {
    // Turning comes first, so that the bounds are measured in the turned frame and the lines reach
    // across the clip at any angle.
    const Saved saved(cr, {}, degrees);
    const Box area = ClipBounds(cr);
    const Steps rows(area.y, area.height, step);
    for (int row = rows.first; row <= rows.last; ++row) {
        cairo_move_to(cr, area.x, row * step);
        cairo_rel_line_to(cr, area.width, 0);
    }
}

void Rays(cairo_t* cr, int count, double innerRadius, double outerRadius) {
    Radially(cr, count, 0, [&](int) {
        cairo_move_to(cr, 0, -innerRadius);
        cairo_line_to(cr, 0, -outerRadius);
    });
}

void Guilloche(cairo_t* cr, double innerRadius, double outerRadius, int lobes, int strands) {
    constexpr int kPointsPerLobe = 14;
    const int points = lobes * kPointsPerLobe;
    Radially(cr, strands, 0, [&](int) {
        cairo_new_sub_path(cr);
        for (int i = 0; i < points; ++i) {
            // `swell` falls from 1 to 0 at the seventh point and rises again, so a lobe starts on
            // the outer radius and touches the inner one halfway. A whole number of lobes lets the
            // strand close without a jump.
            const double swell = (1 + std::cos(2 * kPi * i / kPointsPerLobe)) / 2;
            const Point at = Around({}, std::lerp(innerRadius, outerRadius, swell), 360.0 * i / points);
            cairo_line_to(cr, at.x, at.y);
        }
        cairo_close_path(cr);
    });
}

void Tendril(cairo_t* cr, Point root, double heading, double length) {
    const Saved saved(cr, root, heading);
    // A negative `length` flips only y, which reverses the curl but not the direction. Zero would
    // give a matrix that cairo cannot invert and put the context in error.
    cairo_scale(cr, std::abs(length) / 40, length / 40);
    Path(cr,
         "M0 0C9 0 15-7 26-7C35-7 40-1 40 5C40 11 35 15 30 15C25 15 22 11.5 22 8C22 4.6 24.6 2.6 27.4 2.6"
         "C32 2.6 32.6 8.6 28.6 9C26.6 9.2 25.6 8 25.4 6.6C23 10 26 13.6 30 13.4C34 13.2 37.4 10 37.4 5"
         "C37.4-1 33-5.2 26-5.2C16-5.2 9 .8 0 0Z"
         "M8-1.4C12-4 12-11 19-12.4C22-12.8 23-10 21-9.2C16-8.6 14-3.6 8-1.4Z"
         "M10-1.6C14-3 19-3 20.6 1C21.4 4 18 5.6 16.6 3.4C16.6 0 14-1.4 10-1.6Z"
         "M27-6.6C32-8 35-13 42-11C39-10 38-6 34-5.6Z"
         "M38.6 1C42 1 45 4 45 9C43.6 7 40.6 7.6 39.4 5Z");
}

void Leaf(cairo_t* cr, Point root, double heading, double length) {
    PointedLeaf(cr, root, heading + 90, length, 0.43 * length);
}

void Sprig(cairo_t* cr, Ink ink, double leafLength) {
    SetInk(cr, ink);
    cairo_set_line_width(cr, leafLength / 12);
    // The path is preserved because `Stations` still has to walk the stem.
    cairo_stroke_preserve(cr);
    double side = 1;
    for (const Station& station : Stations(cr, leafLength * 0.42)) {
        Leaf(cr, station.at, station.heading + 40 * side, leafLength);
        side = -side;
    }
    cairo_fill(cr);
}

void BareTree(cairo_t* cr, Ink ink, int seed) {
    constexpr int kForks = 6;
    std::vector<Bough> boughs{{{}, 0, 36, 1}};
    for (int fork = 0; fork < kForks; ++fork) {
        std::vector<Bough> twigs;
        for (const Bough& bough : boughs) Grow(cr, bough, seed, twigs);
        // One stroke for each level, since a path has a single width: 5, then 3.1, down to about
        // 0.46. The six levels draw 1 + 2 + 4 + 8 + 16 + 32 = 63 boughs.
        Stroke(cr, ink, 5 * std::pow(0.62, fork));
        boughs = std::move(twigs);
    }
}

void Border(cairo_t* cr, double inset, Ink ink, double width) {
    // The corner tightens with the inset, but not below a radius of 1. The stroke is centred on
    // this outline, so half of `width` lies outside it.
    RoundedBox(cr, kSheet.Inset(inset), std::max(kCornerRadius - inset * 0.6, 1.0));
    Stroke(cr, ink, width);
}

void Twinkle(cairo_t* cr, Point center, double size, Ink ink) {
    // The halo fades to nothing exactly at the circle's edge, so no rim shows: at size 6 its
    // radius is 3.6, and the star's arms reach 3.
    SetRadial(cr, center, size * 0.6, {{0, ink.Faded(0.6)}, {0.4, ink.Faded(0.18)}, {1, ink.Faded(0)}});
    Circle(cr, center, size * 0.6);
    cairo_fill(cr);
    Stamp(cr, kSparkle, center, size);
    Fill(cr, ink.Lighter(0.6));
}

void SetFoil(cairo_t* cr, Box box, Ink metal) {
    SetLinear(cr, {box.x, box.y}, {box.x + box.width, box.y + box.height},
              {{0, metal.Lighter(0.1)},
               {0.2, metal.Lighter(0.55)},
               {0.42, metal},
               {0.58, metal.Darker(0.16)},
               {0.8, metal.Lighter(0.38)},
               {1, metal.Darker(0.08)}});
}

}  // namespace art::cards
