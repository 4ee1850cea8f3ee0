#pragma once

#include <string>
#include <string_view>

#include "platform/user_locale.h"
#include "services/language.h"
#include "services/money.h"

namespace services {

/// "1,234,567".
std::string GroupedNumber(Money number, const platform::Locale& locale);
/// "1234.57"; a half rounds away from zero.
std::string FixedNumber(float number, int decimals, const platform::Locale& locale);
/// Short money text: "9,998", "12.3K", "1.0M", "10.0B".
std::string FormatNumber(Money amount, LanguageIndex language, const platform::Locale& locale);

/// "$", or "*", which is drawn as the Turkish money sign.
std::string_view MoneyUnit(LanguageIndex language);
/// "$" + `amount`; in Turkish `amount` + " *".
std::string WithMoneyUnit(std::string_view amount, LanguageIndex language);

/// `part` in hundredths of `whole`, rounded towards 0; 0 if there is no whole.
long long Percentage(int part, int whole);

/// "62:05". The minutes go on past the hour.
std::string MinutesAndSeconds(double seconds);

/// "01:02:05". Whole days are dropped.
std::string ClockText(long long seconds);
/// "25:02:05". Whole days count as hours.
std::string DurationText(long long seconds);

}  // namespace services
