#include "art/sound/master.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/sound/track.h"
#include "art/sounds.h"

namespace art::sound {
namespace {

using Samples = std::vector<float>;

/// Leaves room for the sounds that play at the same time.
constexpr double kHighestPeak = 0.6;

double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root mean square of the loudest tenth of a second, about the time over which the ear sums.
double Loudness(const Samples& samples) {
    const std::size_t window = SampleCount(0.1);
    double energy = 0, highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float leaving = i < window ? 0 : samples[i - window];
        energy += samples[i] * samples[i] - leaving * leaving;
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

/// Adds the echoes between two walls to `echoes`; each return is duller than the last.
void Reflect(const Samples& dry, std::size_t delay, const Room& room, Samples& echoes) {
    const auto kept =
        static_cast<float>(Amplitude(-60.0 * static_cast<double>(delay) / kSampleRate / room.seconds));
    Samples line(dry.size());
    for (std::size_t i = delay + 1; i < line.size(); ++i) {
        line[i] = dry[i - delay] + kept * (0.6F * line[i - delay] + 0.4F * line[i - delay - 1]);
        echoes[i] += line[i];
    }
}

/// An all-pass filter, which smears single echoes into a wash.
void Diffuse(Samples& samples, std::size_t delay) {
    constexpr float kFeedback = 0.6F;
    Samples line(samples.size() + delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        line[i + delay] = samples[i] + kFeedback * line[i];
        samples[i] = line[i] - kFeedback * line[i + delay];
    }
}

void AddRoom(Samples& samples, const Room& room) {
    // Primes, so that the echoes never line up into a pitch.
    constexpr std::size_t kWallDelays[] = {601, 797, 1013, 1213, 1429, 1663};
    constexpr std::size_t kDiffusionDelays[] = {347, 131, 53};
    samples.resize(samples.size() + SampleCount(room.seconds / 2));
    Samples echoes(samples.size());
    for (const std::size_t delay : kWallDelays) Reflect(samples, delay, room, echoes);
    for (const std::size_t delay : kDiffusionDelays) Diffuse(echoes, delay);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(room.echo) * echoes[i];
}

void RemoveRumble(Samples& samples) {
    constexpr float kFollowing = 0.006F;  // about 40 Hz
    float rumble = 0;
    for (float& sample : samples) {
        rumble = (1 - kFollowing) * rumble + kFollowing * sample;
        sample -= rumble;
    }
}

void TrimSilence(Samples& samples) {
    const double audible = Peak(samples) * Amplitude(-54);
    while (!samples.empty() && std::abs(samples.back()) < audible) samples.pop_back();
}

void FadeOut(Samples& samples) {
    const std::size_t count = samples.size() / 5;
    for (std::size_t i = 0; i < count; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

}  // namespace

std::vector<std::int16_t> Master(Samples samples, const Room& room, double decibels) {
    AddRoom(samples, room);
    RemoveRumble(samples);
    TrimSilence(samples);
    FadeOut(samples);
    // Some silence first: a blow on the very first sample would sound like a fault.
    samples.insert(samples.begin(), SampleCount(0.002), 0);

    const double gain = std::min(Amplitude(decibels) / Loudness(samples), kHighestPeak / Peak(samples));
    const double scale = gain * std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> result(samples.size());
    std::ranges::transform(samples, result.begin(),
                           [&](float sample) { return static_cast<std::int16_t>(sample * scale); });
    return result;
}

}  // namespace art::sound
