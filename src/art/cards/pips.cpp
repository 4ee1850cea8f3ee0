/*
 * Completes a suit sign from its right half, and lays out the pips of the number cards.
 */
#include "art/cards/pips.h"

namespace art::cards {

void Pip::Trace(cairo_t* cr, double scale, Point shift) const {
    const Saved saved(cr, shift, 0, scale);
    // Undoing the scale leaves the path in place, since cairo does not save the path with its
    // state.
    BothSides(cr, [&] { Path(cr, half); });
}

std::vector<Point> PipPlaces(int rank) {
    struct Rows {
        std::vector<double> sides;
        std::vector<double> middle;
    };
    constexpr double kThird = 1.0 / 3;
    static const std::array<Rows, 10> layouts{{
        {{}, {0}},
        {{}, {-1, 1}},
        {{}, {-1, 0, 1}},
        {{-1, 1}, {}},
        {{-1, 1}, {0}},
        {{-1, 0, 1}, {}},
        {{-1, 0, 1}, {-0.5}},
        {{-1, 0, 1}, {-0.5, 0.5}},
        {{-1, -kThird, kThird, 1}, {0}},
        {{-1, -kThird, kThird, 1}, {-2 * kThird, 2 * kThird}},
    }};
    // `at` throws for a rank outside ace to ten. A seven gives three pairs at the sides and one
    // pip in the middle.
    const Rows& rows = layouts.at(rank - kAce);
    std::vector<Point> places;
    for (const double y : rows.sides) places.insert(places.end(), {{-1, y}, {1, y}});
    for (const double y : rows.middle) places.push_back({0, y});
    return places;
}

}  // namespace art::cards
