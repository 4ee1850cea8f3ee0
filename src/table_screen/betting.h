#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// Between rounds: the chip rack, the bet with its amount, and the deal button.
void DrawBetting(const View& view);

}  // namespace table_screen
