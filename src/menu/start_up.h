#pragma once

#include "menu/menu.h"

namespace menu {

/// What each visit of the menu begins with: first-run values, the day's bonus, and the dialogs that are due.
void StartUp(Menu& menu);

}  // namespace menu
