/*
 * Converts local times to calendar dates and to text, and reads that text back. `FormatDateTime`
 * takes the date from `Date::Of` and pads its numbers with `ZeroPadded`; `ParseDateTime` formats
 * its own result again to check the input.
 */
#include "platform/calendar.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace chrono = std::chrono;

Date Date::Of(LocalTime time) {
    // `floor` rounds towards the past, so a time before 1970 also falls on its own day.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), chrono::weekday(midnight)};
}

std::string FormatDateTime(LocalTime time) {
    const Date date = Date::Of(time);
    const chrono::hh_mm_ss clock(time - chrono::floor<chrono::days>(time));
    return ZeroPadded(date.year, 4) + '-' + ZeroPadded(date.month, 2) + '-' + ZeroPadded(date.day, 2) + ' ' +
           ZeroPadded(clock.hours().count(), 2) + ':' + ZeroPadded(clock.minutes().count(), 2) + ':' +
           ZeroPadded(clock.seconds().count(), 2);
}

std::optional<LocalTime> ParseDateTime(std::string_view text) {
    std::string plain(text);
    std::ranges::replace(plain, 'T', ' ');
    int year = 0, hour = 0, minute = 0, second = 0;
    unsigned month = 0, day = 0;
    // This alone is lenient: it takes "2026-3-4 1:2:3", and ignores what follows the seconds. The
    // comparison at the end refuses both, and also an hour of 25, which would read back as 01 on
    // the next day.
    if (std::sscanf(plain.c_str(), "%4d-%2u-%2u %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) !=
        6) {
        return std::nullopt;
    }
    const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
    // Refuses days such as 30 February before they are converted.
    if (!date.ok()) return std::nullopt;
    const LocalTime time =
        chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    // Only a well-formed time reads back as it was written.
    return FormatDateTime(time) == plain ? std::optional(time) : std::nullopt;
}

std::string ZeroPadded(long long number, int digits) {
    char text[32];
    // The precision sets the fewest digits and cuts none: 7 with two digits gives "07", 2026 stays
    // whole. The limit of 20 keeps digits, sign and terminator within the buffer.
    std::snprintf(text, sizeof text, "%.*lld", std::min(digits, 20), number);
    return text;
}

}  // namespace platform
