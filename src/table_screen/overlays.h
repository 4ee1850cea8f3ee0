#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// Dims the table under all that is drawn afterwards.
void DrawCurtain(const View& view);
/// In a build for testing languages only.
void DrawLanguageButtons(const View& view);
/// The green flash around the screen at 21.
void DrawEdgeGlow(const View& view);
/// The bar along the bottom that shows how near a swipe is to going all in.
void DrawSwipeMeter(const View& view);

}  // namespace table_screen
