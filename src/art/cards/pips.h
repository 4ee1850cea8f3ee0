#pragma once

#include <string_view>
#include <vector>

#include "art/cards/card.h"

namespace art::cards {

// The signs of the other decks.

inline constexpr PipShapes kRoundPips{
    "M0-48C13-48 23-38 23-25C23-20 21.5-16 19-12.5C36-16 48-4 48 10C48 23 38 33 25 33C15 33 7 27 3 19L14 48H0",
    "M0-50 40 0 0 50",
    "M0-28 6-34C16-44 31-44 40-34C49-25 49-10 40 0L0 44",
    "M0-50 37-10C46 0 46 14 38 22C29 31 14 31 4 20L14 48H0",
};

inline constexpr PipShapes kCutPips{
    "M0-51 15-46 23-31 19-17 9-7 28-14 43-7 48 10 41 27 24 33 5 20 9 38 19 50H0",
    "M0-53 38 0 0 53",
    "M0-28 14-45 33-45 46-28 43-6 0 50",
    "M0-53 38-8 44 14 33 31 16 31 5 21 9 38 19 50H0",
};

inline constexpr PipShapes kGothicPips{
    "M0-54C10-44 32-32 9-5C24-24 42-8 51 9C38 22 20 42 4 16C4 34 10 42 22 50Q8 46 0 54",
    "M0-56Q12-18 42 0Q12 18 0 56",
    "M0-20C2-36 10-46 24-51C24-44 45-44 45-20C45 6 8 16 0 54",
    "M0-56C5-26 43-18 43 10C43 24 34 33 22 38C22 29 12 30 4 18C4 34 10 42 22 50Q8 46 0 54",
};

inline constexpr PipShapes kBaroquePips{
    "M0-53C6-46 21-46 21-29C21-18 14-12 8-6C22-20 46-14 45 4Q46 9 50 12C42 16 42 33 25 33C14 33 8 26 4 17C3 34 6 45 21 48Q10 52 3 50L0 55",
    "M0-55C4-40 17-38 20-27S32-5 43 0C32 5 23 16 20 27S4 40 0 55",
    "M0-24C0-40 12-47 23-47C37-47 46-36 46-21C46 10 6 18 0 53",
    "M0-55C5-24 44-18 44 10C44 36 12 40 4 18C3 34 6 45 21 48Q10 52 3 50L0 55",
};

inline constexpr PipShapes kLeafPips{
    "M0-44C10-58 42-40 5-4C34-32 58-8 45 7C54 26 22 46 3 10Q2 34 7 52H0",
    "M0-55Q6-42 15-35L14-30 25-21 24-16 34-8 33-4 40 2Q30 12 28 17L23 18Q10 36 0 54",
    "M0-28C6-50 44-54 46-22L42-19 43-8 37-6 35 5 29 6 25 17 19 18Q6 32 0 53",
    "M0-55Q6-38 17-28L16-23 29-16 28-11 39-3 37 1 44 12C44 38 12 40 3 22Q2 38 7 52H0",
};

/// One suit sign as a design prints it.
struct Pip {
    std::string_view half;
    Suit suit;
    Ink ink;
    double fineness = 1;  ///< Scales lines and patterns, which would look coarse on a big pip.

    /// Adds the outline, 100 high, to the path.
    void Trace(cairo_t* cr, double scale = 1, Point shift = {}) const;
};

/// Paints a pip 100 high about the origin.
using PipFinish = void (*)(cairo_t*, const Pip&);

void FlatPip(cairo_t* cr, const Pip& pip);
void FacetedPip(cairo_t* cr, const Pip& pip);
void WirePip(cairo_t* cr, const Pip& pip);
void HalftonePip(cairo_t* cr, const Pip& pip);
void EngravedPip(cairo_t* cr, const Pip& pip);
void BurntPip(cairo_t* cr, const Pip& pip);
void StarryPip(cairo_t* cr, const Pip& pip);
void TwoTonePip(cairo_t* cr, const Pip& pip);
void GiltEdgedPip(cairo_t* cr, const Pip& pip);
void GlowingPip(cairo_t* cr, const Pip& pip);
void VeinedPip(cairo_t* cr, const Pip& pip);
void EnamelPip(cairo_t* cr, const Pip& pip);

// Ornaments for the inside of a big spade.

void FiligreeInlay(cairo_t* cr, const Pip& pip);
void NestedInlay(cairo_t* cr, const Pip& pip);
void CrescentInlay(cairo_t* cr, const Pip& pip);

/// Where the pips of a rank from ace to ten lie, from -1 to 1 each way. Those below the middle are inverted.
std::vector<Point> PipPlaces(int rank);

}  // namespace art::cards
