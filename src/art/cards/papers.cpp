#include "art/cards/papers.h"

#include "art/cards/ornament.h"

namespace art::cards {

void WhitePaper(cairo_t* cr, Card) {
    SetLinear(cr, {0, kSheet.y}, {0, -kSheet.y}, {{0, Rgb(0xfffffd)}, {1, Rgb(0xf3f0e8)}});
    cairo_paint(cr);
}

}  // namespace art::cards
