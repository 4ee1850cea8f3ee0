#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The tip of the day, which stays on from the loading screen for the first seconds of a visit.
void DrawStartTip(const View& view);

}  // namespace table_screen
