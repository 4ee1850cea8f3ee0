/*
 * Flattens the current path into runs of points and spreads places along each. The runs are
 * measured one by one, so each has a step of its own that fits its length.
 */
#include "art/stations.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

double Distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

void AddStations(const Polyline& run, double wantedStep, std::vector<Station>& stations) {
    double length = 0;
    for (std::size_t i = 1; i < run.size(); ++i) length += Distance(run[i - 1], run[i]);
    // A length of 95 at a wanted 20 gives 5 steps of 19. A short run still gets one place.
    const double step = length / std::max(1.0, std::round(length / wantedStep));
    // Half a step in, so that a closed run has no double gap at its seam.
    double ahead = step / 2;
    for (std::size_t i = 1; i < run.size(); ++i) {
        const Point from = run[i - 1];
        const double span = Distance(from, run[i]);
        const double heading = std::atan2(run[i].y - from.y, run[i].x - from.x) * 180 / kPi;
        for (; ahead < span; ahead += step) stations.push_back({Around(from, ahead, heading + 90), heading});
        // The remainder carries over the corner, keeping the spacing.
        ahead -= span;
    }
}

}  // namespace

std::vector<Polyline> TakePolylines(cairo_t* cr) {
    const PathCopy path(cairo_copy_path_flat(cr));
    std::vector<Polyline> runs;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_type_t type = path->data[i].header.type;
        if (type == CAIRO_PATH_MOVE_TO) runs.emplace_back();
        Polyline& run = runs.back();
        // Closing repeats the first point, so the last side is walked too.
        run.push_back(type == CAIRO_PATH_CLOSE_PATH
                          ? run.front()
                          : Point{path->data[i + 1].point.x, path->data[i + 1].point.y});
    }
    cairo_new_path(cr);
    return runs;
}

std::vector<Station> Stations(cairo_t* cr, double step) {
    std::vector<Station> stations;
    for (const Polyline& run : TakePolylines(cr)) AddStations(run, step, stations);
    return stations;
}

}  // namespace art
