#pragma once

#include "art/canvas.h"

/// Ornaments about the origin that leave room for a pip 76 high: the settings of aces.
namespace art::cards {

void ScrollSetting(cairo_t* cr, Ink ink);

}  // namespace art::cards
