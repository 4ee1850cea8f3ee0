#include "art/cards/pips.h"

#include "art/cards/ornament.h"

namespace art::cards {

void Pip::Trace(cairo_t* cr) const {
    BothSides(cr, [&] { Path(cr, half); });
}

void FlatPip(cairo_t* cr, const Pip& pip) {
    pip.Trace(cr);
    Fill(cr, pip.ink);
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
    const Rows& rows = layouts.at(rank - kAce);
    std::vector<Point> places;
    for (const double y : rows.sides) places.insert(places.end(), {{-1, y}, {1, y}});
    for (const double y : rows.middle) places.push_back({0, y});
    return places;
}

}  // namespace art::cards
