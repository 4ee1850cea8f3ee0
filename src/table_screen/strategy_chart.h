#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The basic-strategy card, while it is up or sliding.
void DrawStrategyChart(const View& view);

}  // namespace table_screen
