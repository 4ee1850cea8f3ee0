#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The button in the corner, the column that it swings out, and the panels that the column opens.
void DrawDrawer(const View& view);

}  // namespace table_screen
