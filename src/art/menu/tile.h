#pragma once

#include "art/catalogue.h"

namespace art::menu {

/// A square of lacquer in a gold frame with `emblem` on it, in the emblems' square.
void PaintTile(cairo_t* cr, Ink lacquer, const Painter& emblem);

}  // namespace art::menu
