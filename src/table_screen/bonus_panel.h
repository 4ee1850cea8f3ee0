#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// Offers chips for watching a video.
void DrawBonusPanel(const View& view);

}  // namespace table_screen
