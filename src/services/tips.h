#pragma once

#include <string>
#include <string_view>

#include "platform/preferences.h"
#include "services/language.h"

namespace services {

inline constexpr int kTipCount = 20;

/// The tip that "TipOfTheDay" picks, as rich text; the first one if that number has no tip.
std::string_view TipOfTheDay(const platform::Preferences& prefs, LanguageIndex language);

/// The same tip in one colour, as the table shows it.
std::string UncoloredTipOfTheDay(const platform::Preferences& prefs, LanguageIndex language);

}  // namespace services
