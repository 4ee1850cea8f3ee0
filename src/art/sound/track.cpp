/*
 * Turns times into sample positions and hands out windows on a growing track.
 */
#include "art/sound/track.h"

#include <algorithm>

#include "art/sounds.h"

namespace art::sound {

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

std::span<float> Track::Stretch(double at, double seconds) {
    const std::size_t first = SampleCount(at);
    const std::size_t count = SampleCount(seconds);
    // Growing may move the samples, so spans given out earlier become invalid.
    samples_.resize(std::max(samples_.size(), first + count));
    return std::span(samples_).subspan(first, count);
}

}  // namespace art::sound
