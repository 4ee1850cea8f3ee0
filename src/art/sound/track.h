#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// The synthesis kit. Times are in seconds, pitches in hertz; gains count only relative to one another,
/// because every sound is brought to its level at the end.
namespace art::sound {

std::size_t SampleCount(double seconds);

/// A sound in the making, with the chance that roughens it: the same seed gives the same take.
class Track {
public:
    explicit Track(unsigned seed) : chance_(seed) {}

    /// The samples of a stretch of time, to add to. The track grows to hold them.
    std::span<float> Stretch(double at, double seconds);

    double Between(double low, double high) {
        // A linear congruential generator: the same everywhere, and quick enough to draw on for every sample.
        chance_ = chance_ * 6364136223846793005U + 1442695040888963407U;
        return low + (high - low) * 0x1p-32 * static_cast<std::uint32_t>(chance_ >> 32);
    }

    /// A factor within `spread` of 1.
    double Vary(double spread) { return Between(1 - spread, 1 + spread); }

    const std::vector<float>& Samples() const { return samples_; }

private:
    std::vector<float> samples_;
    std::uint64_t chance_;
};

}  // namespace art::sound
