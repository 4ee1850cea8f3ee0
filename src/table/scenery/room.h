#pragma once

#include "platform/engine.h"
#include "services/themes.h"

namespace table {

/// Gives the rug and the chairs of the loaded scene, if it has any, the look of `theme`.
void DressRoom(platform::Engine& engine, const services::TableTheme& theme);

}  // namespace table
