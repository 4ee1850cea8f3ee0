/*
 * Draws a suit's sign from its half outline, scaling 100 units to `size`.
 */
#include "art/suits.h"

#include "art/motifs.h"

namespace art {

void SuitMark(cairo_t* cr, Suit suit, Point center, double size) {
    const Saved saved(cr, center, 0, size / 100);
    BothSides(cr, [&] { Path(cr, kClassicPips[suit]); });
}

}  // namespace art
