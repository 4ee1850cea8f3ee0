#pragma once

#include "menu/menu.h"

namespace menu {

/// Dims the room under every screen and dialog, and lifts during the flight to the table.
void DrawVignette(Menu& menu);
/// What lies over every screen and dialog: the logo, the falling chips, and the hat and snow of winter.
void DrawOverlays(Menu& menu);
/// Buttons along the top edge for trying out the languages.
void DrawDeveloperButtons(Menu& menu);

}  // namespace menu
