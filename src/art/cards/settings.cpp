#include "art/cards/settings.h"

#include "art/cards/card.h"
#include "art/cards/ornament.h"

namespace art::cards {

void ScrollSetting(cairo_t* cr, Ink ink) {
    FourWays(cr, [&] {
        Tendril(cr, {1, -50}, -8, 30);
        Tendril(cr, {29, -42}, 58, -19);
        Fill(cr, ink);
    });
    BothWaysUp(cr, [&] { Stamp(cr, kLily, {0, -60}, 17); });
    Fill(cr, ink);
}

}  // namespace art::cards
