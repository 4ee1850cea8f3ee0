#pragma once

#include "art/interface/materials.h"

namespace art {

/// The margin that holds a board's frame and corner ornaments: its slice on every side.
inline constexpr double kBoardMargin = 56;

/// A framed panel, dark enough for white text, that fills `box`, shadow included. Text may come within
/// 26 pixels of the edge.
void DrawBoard(cairo_t* cr, Box box, const Finish& finish);

}  // namespace art
