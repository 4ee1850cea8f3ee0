#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The blinking hint, if one is due, that teaches a way to bet or to take a bet back.
void DrawBettingHint(const View& view);

}  // namespace table_screen
