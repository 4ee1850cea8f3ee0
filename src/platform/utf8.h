#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

/// False for the bytes of UTF-8 that only continue a character.
constexpr bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

constexpr std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

/// With capitals for the small letters of ASCII and for those of our languages that take two bytes, whose
/// capitals take two bytes too. Every other byte stays as it is, so the text keeps its length.
std::string UpperCased(std::string_view text);

}  // namespace platform
