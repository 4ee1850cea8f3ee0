#pragma once

#include "menu/menu.h"

/// Ties the wheel to the bonus that it pays.
namespace menu {

/// Turns the wheel, whatever the screen, and pays a bonus spin that has come to rest.
void StepSpinning(Menu& menu, float dt);
/// Counts down to the next bonus spin, and then makes it available. The first launch has none.
void StartSpinCooldown(Menu& menu);

}  // namespace menu
