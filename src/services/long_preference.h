#pragma once

#include <cstdint>
#include <string_view>

#include "platform/preferences.h"

/// A LongPreference is a 64-bit number stored as the Base64 text of its 8 bytes, lowest first.
namespace services {

/// A value that is absent, short or not Base64 reads as 0, and 0 is stored in its place.
std::int64_t GetLong(platform::Preferences& prefs, std::string_view key);
void SetLong(platform::Preferences& prefs, std::string_view key, std::int64_t value);

}  // namespace services
