#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What the clock on the wall shows.
using LocalTime = std::chrono::local_seconds;

struct Date {
    int year = 1970;
    int month = 1;  ///< 1 is January.
    int day = 1;
    std::chrono::weekday weekday;

    static Date Of(LocalTime time);
};

/// As "2026-03-04 12:00:00".
std::string FormatDateTime(LocalTime time);
/// Reads what `FormatDateTime` writes, also with a "T" for the space.
std::optional<LocalTime> ParseDateTime(std::string_view text);

/// `number` with zeros in front, up to `digits` digits.
std::string ZeroPadded(long long number, int digits);

}  // namespace platform
