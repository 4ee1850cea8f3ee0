/*
 * Turns money, fractions and durations into text for the player. FormatNumber passes small amounts
 * to GroupedNumber and scales larger ones down for FixedNumber, which recovers the intended
 * decimal with AsWritten and then splits a whole number of units into its two parts. Separators
 * come from the locale, but the unit letters and the money sign follow the game's language, and
 * the two may differ.
 */
#include "services/number_text.h"

#include <charconv>
#include <cmath>

#include "platform/calendar.h"

namespace services {
namespace {

/// The decimal number that a float stands for: 12.35, where its bits say 12.3500004 or 12.3499994.
double AsWritten(float number) {
    // Seven digits turn 12.3500004 into 12.35; nine would bring the stray 4 back.
    constexpr int kFloatDigits = 7;
    char text[32];
    const char* end =
        std::to_chars(std::begin(text), std::end(text), number, std::chars_format::general, kFloatDigits).ptr;
    double written = 0;
    std::from_chars(text, end, written);
    return written;
}

}  // namespace

std::string GroupedNumber(Money number, const platform::Locale& locale) {
    std::string text = std::to_string(number);
    const std::ptrdiff_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so that an insertion does not shift the places still to come. In
    // 1234567 separators go in at 4 and then at 1; the bound keeps one from landing before the
    // first digit, as in -123.
    for (std::ptrdiff_t at = std::ssize(text) - 3; at > firstDigit; at -= 3) {
        text.insert(static_cast<std::size_t>(at), locale.groupSeparator);
    }
    return text;
}

std::string FixedNumber(float number, int decimals, const platform::Locale& locale) {
    // The hair makes up for a product that falls a trace short of its half. With one decimal,
    // 12.35 becomes 123.5 and then 124 units, written as 12.4.
    constexpr double kHalfAndAHair = 0.5 + 1e-9;
    const Money unit = ToMoney(std::pow(10.0, decimals));
    const Money units = ToMoney(std::abs(AsWritten(number)) * static_cast<double>(unit) + kHalfAndAHair);
    // The units come from the absolute value, so the sign is put back here. A number that rounds
    // to nothing gets none: -0.04 with one decimal reads 0.0.
    std::string text = (number < 0 && units != 0 ? "-" : "") + std::to_string(units / unit);
    if (decimals > 0) text += locale.decimalSeparator + platform::ZeroPadded(units % unit, decimals);
    return text;
}

std::string FormatNumber(Money amount, LanguageIndex language, const platform::Locale& locale) {
    const bool turkish = language == LanguageIndex::Turkish;
    const auto number = static_cast<float>(amount);
    const float size = std::abs(number);
    // 9,999 itself already takes the short form and reads 10.0K.
    if (size < 9999) return GroupedNumber(amount, locale);
    if (size < 1e6f) return FixedNumber(number / 1e3f, 1, locale) + (turkish ? "B" : "K");
    if (size < 1e9f) return FixedNumber(number / 1e6f, 1, locale) + "M";
    return FixedNumber(number / 1e9f, 1, locale) + (turkish ? "Mr" : "B");
}

std::string_view MoneyUnit(LanguageIndex language) {
    return language == LanguageIndex::Turkish ? "*" : "$";
}

std::string WithMoneyUnit(std::string_view amount, LanguageIndex language) {
    return Fill(language == LanguageIndex::Turkish ? "%1 *" : "$%1", {amount});
}

long long Percentage(int part, int whole) {
    // The long long factor widens the product, so a large part cannot overflow an int.
    return whole > 0 ? 100LL * part / whole : 0;
}

std::string MinutesAndSeconds(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    return std::to_string(whole / 60) + ':' + platform::ZeroPadded(whole % 60, 2);
}

std::string ClockText(long long seconds) {
    constexpr long long kDay = 24LL * 60 * 60;
    // Of 90,125 seconds one day of 86,400 is dropped, and the remaining 3,725 read 01:02:05.
    return DurationText(seconds % kDay);
}

std::string DurationText(long long seconds) {
    using platform::ZeroPadded;
    return ZeroPadded(seconds / 3600, 2) + ':' + ZeroPadded(seconds / 60 % 60, 2) + ':' +
           ZeroPadded(seconds % 60, 2);
}

}  // namespace services
