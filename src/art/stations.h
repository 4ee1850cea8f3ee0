#pragma once

#include <vector>

#include "art/canvas.h"

/// Walking along a path, to set beads, leaves or bulbs on it.
namespace art {

using Polyline = std::vector<Point>;

/// Uses up the current path and gives each of its runs in short straight pieces.
std::vector<Polyline> TakePolylines(cairo_t* cr);

/// A place on a path, and the way the path runs there in degrees clockwise from the right.
struct Station {
    Point at;
    double heading = 0;
};

/// Uses up the current path and gives evenly spread places on each of its runs, about `step` apart.
std::vector<Station> Stations(cairo_t* cr, double step);

}  // namespace art
