#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The strip of pages that explain the gestures.
void DrawGestureTutorial(const View& view);

}  // namespace table_screen
