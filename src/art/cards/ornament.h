#pragma once

#include <string_view>

#include "art/canvas.h"
#include "art/stations.h"

/// The ornaments that robes, borders, aces and backs share. Unless it takes an ink, each adds to the path.
namespace art::cards {

/// Path data of a small figure to be filled and repeated, within a square of side 10 about the origin.
using Motif = std::string_view;

inline constexpr Motif kDot = "M0-2.4C3.2-2.4 3.2 2.4 0 2.4S-3.2-2.4 0-2.4Z";
inline constexpr Motif kLozenge = "M0-3.8 4.4 0 0 3.8-4.4 0Z";
inline constexpr Motif kTooth = "M-5 5 0-3.6 5 5Z";
inline constexpr Motif kChevron = "M-4-5H0L4 0 0 5H-4L0 0Z";
inline constexpr Motif kBar = "M-2-5H2V5H-2Z";
inline constexpr Motif kErmine = "M-4.2 0Q0-.6 3-2.2L2 0 3 2.2Q0 .6-4.2 0Z";
inline constexpr Motif kSparkle = "M0-5Q.7-.7 5 0Q.7 .7 0 5Q-.7 .7-5 0Q-.7-.7 0-5Z";
inline constexpr Motif kQuatrefoil =
    "M0 0C-5-5.6 5-5.6 0 0C5.6-5 5.6 5 0 0C5 5.6-5 5.6 0 0C-5.6 5-5.6-5 0 0Z";
inline constexpr Motif kTrellis = "M0-5 5 0 0 5-5 0ZM0-3.5-3.5 0 0 3.5 3.5 0ZM0-1.2 1.2 0 0 1.2-1.2 0Z";
inline constexpr Motif kScale = "M-5-2C-5 4.6 5 4.6 5-2H3.9C3.6 2.8-3.6 2.8-3.9-2Z";
inline constexpr Motif kLaurel = "M-4 0Q-2-4.4 4.4-3.8Q2 0-4 0Q2 0 4.4 3.8Q-2 4.4-4 0Z";
inline constexpr Motif kBat =
    "M0-.6 .6-1.5 .7-.2Q2-.4 2.4-1.8Q4.2-1.4 5 .4Q3.8-.2 3.2 .9Q2.2 .2 1.6 1.2Q.6 .8 0 2Q-.6 .8-1.6 1.2"
    "Q-2.2 .2-3.2 .9Q-3.8-.2-5 .4Q-4.2-1.4-2.4-1.8Q-2-.4-.7-.2L-.6-1.5Z";
inline constexpr Motif kCrescent = "M1.6-4.7C-7-6-7 6 1.6 4.7Q3.6 4 4.4 2.4C-2.6 5-4.6-3 1.6-4.7Z";
inline constexpr Motif kLily =
    "M0-5Q2.4-2 .6 1C2-3 6-1 3.6 1.8Q3 0 1 2L2 4 .5 3.2 0 5-.5 3.2-2 4-1 2Q-3 0-3.6 1.8C-6-1-2-3-.6 1Q-2.4-2 0-5Z";

inline constexpr Ink kGoldLeaf = Rgb(0xd4a53a);

void Stamp(cairo_t* cr, Motif motif, Point center, double size, double degrees = 0);

/// Replaces the current path by a row of motifs that follows it.
void StampAlong(cairo_t* cr, Motif motif, double size, double step);

/// Covers the clip with staggered rows of motifs, symmetric about the origin.
void Diaper(cairo_t* cr, Motif motif, double size, double step);

/// Covers the clip with parallel lines.
void Hatch(cairo_t* cr, double degrees, double step);

/// Straight lines that point away from the origin.
void Rays(cairo_t* cr, int count, double innerRadius, double outerRadius);

/// Interlaced waves about the origin, as an engine lathe cuts them.
void Guilloche(cairo_t* cr, double innerRadius, double outerRadius, int lobes, int strands);

/// A leafy tendril to be filled. It leaves `root` at `heading` and rolls up: clockwise for a positive
/// `length`, else the other way.
void Tendril(cairo_t* cr, Point root, double heading, double length);

/// A slender leaf that grows from `root`, at a `heading` like that of a station.
void Leaf(cairo_t* cr, Point root, double heading, double length);

/// Uses up the current path as a stem with leaves to either side.
void Sprig(cairo_t* cr, Ink ink, double leafLength);

/// A leafless tree about 100 high, rooted at the origin.
void BareTree(cairo_t* cr, Ink ink, int seed);

/// A rounded outline that follows the card's edge.
void Border(cairo_t* cr, double inset, Ink ink, double width);

/// A star with a halo.
void Twinkle(cairo_t* cr, Point center, double size, Ink ink);

/// Bands of light and shade across `box`, as on polished metal.
void SetFoil(cairo_t* cr, Box box, Ink metal);

}  // namespace art::cards
