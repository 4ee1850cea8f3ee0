#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The options, the privacy choices or the rules, whichever the drawer opened.
void DrawSettingsPanel(const View& view);

}  // namespace table_screen
