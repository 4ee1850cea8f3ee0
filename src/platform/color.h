#pragma once

#include <cstdint>

#include "platform/maths.h"

namespace platform {

/// Straight alpha. Channels may leave 0 to 1 while they are eased; drawing clamps them.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) {
        const int bits = static_cast<int>(rgb);
        return Bytes(bits >> 16 & 255, bits >> 8 & 255, bits & 255);
    }

    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator-(Color other) const { return *this + other * -1; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color Clamped() const { return {Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(a)}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// What "lime" and "red" stand for in texts. They are lighter than the pure colours, which are hard to read on
// felt and on wood.
inline constexpr Color kLimeInk = Color::Hex(0x74f56a);
inline constexpr Color kRedInk = Color::Hex(0xff5a4f);

constexpr Color SetAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace platform
