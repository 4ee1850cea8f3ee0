#pragma once

#include "menu/rules/theme_catalogue.h"
#include "platform/engine.h"

namespace menu {

/// Stores the choice, which the table and the trainer wear when they start. A rug dresses the menu's felt at
/// once.
void Choose(platform::Engine& engine, const Shop& shop, const ShopItem& item);

}  // namespace menu
