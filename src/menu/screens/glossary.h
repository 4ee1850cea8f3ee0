#pragma once

#include <string>

#include "menu/vocabulary.h"

namespace menu {

/// The terms of the game and what they mean, as one rich text whose body is `size` pixels.
std::string GlossaryText(LanguageIndex language, double size);

}  // namespace menu
