#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// During the player's turn: the buttons of the hand in play, and the hints that teach their gestures.
void DrawHandActions(const View& view);

}  // namespace table_screen
