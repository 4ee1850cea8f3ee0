#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The statistics of this visit, and the question whether to leave.
void DrawExitStats(const View& view);

}  // namespace table_screen
