#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// Offers the house rules to a new player before the first round.
void DrawRulesSetup(const View& view);

}  // namespace table_screen
