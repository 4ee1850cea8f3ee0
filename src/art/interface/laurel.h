#pragma once

#include "art/interface/materials.h"

namespace art {

/// The left branch of a laurel wreath, growing from the lower right corner of `box` to its top.
void DrawLaurelBranch(cairo_t* cr, Box box, const Metal& metal);

}  // namespace art
