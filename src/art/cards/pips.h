#pragma once

#include <string_view>
#include <vector>

#include "art/cards/card.h"

namespace art::cards {

/// The right half of each suit sign, from its top to its foot, in a square of side 100 about the origin.
using PipShapes = BySuit<std::string_view>;

inline constexpr PipShapes kClassicPips{
    "M0-50C22-50 29-25 13-9C29-19 47-8 47 10C47 34 15 40 4 17C4 33 9 44 18 50H0",
    "M0-52Q17-23 39 0Q17 23 0 52",
    "M0-26C3-40 12-47 23-47C37-47 45-36 45-22C45 4 14 20 0 50",
    "M0-52C12-27 43-13 43 12C43 36 13 40 4 20C4 34 9 44 18 50H0",
};

/// One suit sign as a design prints it.
struct Pip {
    std::string_view half;
    Suit suit;
    Ink ink;

    /// Adds the outline, 100 high, to the path.
    void Trace(cairo_t* cr) const;
};

/// Paints a pip 100 high about the origin.
using PipFinish = void (*)(cairo_t*, const Pip&);

void FlatPip(cairo_t* cr, const Pip& pip);

/// Where the pips of a rank from ace to ten lie, from -1 to 1 each way. Those below the middle are inverted.
std::vector<Point> PipPlaces(int rank);

}  // namespace art::cards
