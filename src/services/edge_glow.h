#pragma once

#include "platform/gui.h"

namespace services {

/// Lays `gradient`, which is opaque at its left, along the four edges of the screen, in the present tint.
void DrawEdgeGlow(platform::Gui& gui, const platform::Style& gradient, platform::PixelSize screen,
                  int thickness);

}  // namespace services
