/*
 * Steps one 64-bit state and maps its output to ranges, so the order of calls to `Int` and `Float`
 * decides what each one gets.
 */
#include "platform/random.h"

#include <limits>

namespace platform {

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Int(int low, int high) {
    if (high <= low) return low;
    // Widened before subtracting, since the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Draws from the last, incomplete run of `span` values would favour the low ones.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() / span * span;
    std::uint64_t bits = Next();
    while (bits >= limit) bits = Next();
    return static_cast<int>(low + static_cast<std::int64_t>(bits % span));
}

float Random::Float(float low, float high) {
    // A float holds every whole number up to 2^24 exactly, and the + 1 lets `high` itself come up.
    constexpr int kSteps = 1 << 24;
    return low + (high - low) * (static_cast<float>(Int(0, kSteps + 1)) / kSteps);
}

}  // namespace platform
