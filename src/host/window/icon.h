#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace host {

inline constexpr int kIconSide = 128;

/// A picture as the desktop takes it: red, green, blue and straight alpha, byte by byte. Empty for a name
/// that gives nothing.
std::vector<std::uint8_t> PaintIcon(std::string_view name);

}  // namespace host
