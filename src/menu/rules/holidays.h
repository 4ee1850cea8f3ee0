#pragma once

#include "menu/vocabulary.h"

namespace menu {

/// The greeting for a day that is a holiday where the language is spoken; empty on any other day.
std::string_view HolidayGreeting(const platform::Date& date, LanguageIndex language);

}  // namespace menu
