#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// Offers the restart bonus, over the tip of the day.
void DrawBankruptPanel(const View& view);

}  // namespace table_screen
