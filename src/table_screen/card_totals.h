#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The total beside each hand, unless the player has switched them off.
void DrawCardTotals(const View& view);

}  // namespace table_screen
