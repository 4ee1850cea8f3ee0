#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The read-out that a tap on the shoe slides in: cards left and the running count, or decks left.
void DrawShoePanel(const View& view);

}  // namespace table_screen
