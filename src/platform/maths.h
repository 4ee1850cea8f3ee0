#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The nearest integer; a half goes to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::clamp(std::nearbyint(value), -2147483648.0, 2147483647.0));
}

/// `value` wrapped into 0 to `length`.
inline float Repeat(double value, double length) {
    return static_cast<float>(value - std::floor(value / length) * length);
}

/// Rises from 0 to `peak` and falls back, again and again, as `value` grows.
inline float TriangleWave(double value, float peak) {
    return peak - std::abs(Repeat(value, 2.0 * peak) - peak);
}

/// Moves a number, point or colour towards `target` by the share `rate` x `dt` of the way.
template <typename T>
constexpr void Ease(T& value, const std::type_identity_t<T>& target, float rate, float dt) {
    value = value + (target - value) * Clamp01(rate * dt);
}

/// Eases towards `target` while it is `wanted`, and is 0 at once when it is not.
constexpr void EaseOrDrop(float& value, bool wanted, float target, float rate, float dt) {
    Ease(value, target, rate, dt);
    if (!wanted) value = 0;
}

}  // namespace platform
