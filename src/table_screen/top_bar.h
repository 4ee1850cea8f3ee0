#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The bankroll, which is also the way to the bonus panel.
void DrawTopBar(const View& view);
/// Under it: a new level, or a bonus.
void DrawLevelBanner(const View& view);

}  // namespace table_screen
