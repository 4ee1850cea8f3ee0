#pragma once

#include "art/canvas.h"

namespace art::cards {

/// The letters of the corners are pen strokes of our own, so that even "10" stays bold in the
/// narrow strip that a fanned hand leaves visible.
struct IndexStyle {
    double stem = 3;      ///< The width of upright strokes.
    double hairline = 2;  ///< The width of level strokes.
    bool serifs = true;   ///< Without them, strokes end round.
    double width = 1;     ///< 1 fills a strip of 22 pixels.
    double height = 1;    ///< 1 is 20 pixels.
};

/// Strokes a rank with the current source; the middle of its top is at the origin.
void DrawRank(cairo_t* cr, int rank, const IndexStyle& style);

}  // namespace art::cards
