#pragma once

#include <cstdint>

namespace platform {

/// Our own generator and range mapping, so that a seed deals the same cards on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to, but not including, `high`; every value is equally likely.
    int Int(int low, int high);
    /// From `low` to `high`, both included.
    float Float(float low, float high);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

}  // namespace platform
