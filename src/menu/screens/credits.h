#pragma once

#include <string>

#include "menu/layout.h"

namespace menu {

/// Who made the game and what it is built with, as one rich text.
std::string CreditsText(LanguageIndex language, const Layout& layout);

}  // namespace menu
