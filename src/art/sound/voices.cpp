#include "art/sound/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/sounds.h"

namespace art::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kSampleTime = 1.0 / kSampleRate;
constexpr double kHighestHertz = 16000;
constexpr double kDiedAway = 0.001;

/// What changes slowly (a filter's pitch, a vibrato) is worked out once in this many samples.
constexpr std::size_t kControlPeriod = 32;

double RadiansPerSample(double hertz) {
    return kTurn * hertz * kSampleTime;
}

/// An S-curve from 0 to 1, level outside that range.
double Smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// A point that circles the origin, shrinking if asked to: a sine and a cosine for four multiplications.
class Phasor {
public:
    void Tune(double hertz, double keptPerSample = 1) {
        stepCos_ = keptPerSample * std::cos(RadiansPerSample(hertz));
        stepSin_ = keptPerSample * std::sin(RadiansPerSample(hertz));
    }

    void Advance() {
        const double turned = cos_ * stepCos_ - sin_ * stepSin_;
        sin_ = cos_ * stepSin_ + sin_ * stepCos_;
        cos_ = turned;
    }

    double Cos() const { return cos_; }
    double Sin() const { return sin_; }

private:
    double cos_ = 1;
    double sin_ = 0;
    double stepCos_ = 1;
    double stepSin_ = 0;
};

/// A state-variable filter, which stays stable while its pitch moves.
class BandPass {
public:
    void Tune(double hertz, double focus) {
        slope_ = std::tan(RadiansPerSample(std::min(hertz, kHighestHertz)) / 2);
        scale_ = 1 / (1 + slope_ * (slope_ + 1 / focus));
    }

    double Pass(double input) {
        const double band = scale_ * (bandState_ + slope_ * (input - lowState_));
        bandState_ = 2 * band - bandState_;
        lowState_ += 2 * slope_ * band;
        return band;
    }

private:
    double slope_ = 0;
    double scale_ = 1;
    double bandState_ = 0;
    double lowState_ = 0;
};

void Ring(Track& track, double at, const Mode& mode, const Blow& blow) {
    const double hertz = blow.hertz * mode.ratio;
    if (hertz > kHighestHertz) return;
    const double seconds = mode.seconds * blow.sustain;
    const double gain = mode.gain * blow.gain;
    const double onsetStep = kSampleTime / blow.contact;
    Phasor wave;
    wave.Tune(hertz, std::pow(kDiedAway, kSampleTime / seconds));
    double onset = 0;
    for (float& sample : track.Stretch(at, seconds)) {
        sample += static_cast<float>(gain * (onset < 1 ? Smooth(onset) : 1) * wave.Sin());
        onset += onsetStep;
        wave.Advance();
    }
}

double Swell(const Noise& noise, double time) {
    if (time < noise.rise) return Smooth(time / noise.rise);
    const double left = 1 - (time - noise.rise) / noise.fall;
    return left * left * left;
}

double HornPitch(const Breath& breath, double time, double vibratoHertz) {
    constexpr double kScoop = 0.025, kScoopSeconds = 0.04;
    constexpr double kVibrato = 0.006, kVibratoOnsetSeconds = 0.5;
    const double scoop = kScoop * (1 - Smooth(time / kScoopSeconds));
    const double vibrato =
        kVibrato * Smooth(time / kVibratoOnsetSeconds) * std::sin(kTurn * vibratoHertz * time);
    const double sag = breath.sag * Smooth(2 * time / breath.seconds - 1);
    return breath.hertz * (1 - scoop + vibrato - sag);
}

}  // namespace

void Strike(Track& track, double at, std::span<const Mode> body, const Blow& blow) {
    for (const Mode& mode : body) Ring(track, at, mode, blow);
}

void Brush(Track& track, double at, const Noise& noise) {
    constexpr double kReferenceHertz = 3000;
    const double seconds = noise.rise + noise.fall;
    const std::span<float> samples = track.Stretch(at, seconds);
    BandPass first, second;
    double gain = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) * kSampleTime;
        if (i % kControlPeriod == 0) {
            const double hertz = noise.hertz * std::pow(noise.glide, time / seconds);
            first.Tune(hertz, noise.focus);
            second.Tune(hertz, noise.focus);
            // Makes up for what the filters take, so that a gain means the same for any band.
            const double makeUp = 4 * std::sqrt(kReferenceHertz / hertz / std::pow(noise.focus, 3));
            gain = noise.gain * makeUp * track.Vary(noise.grain);
        }
        const double band = second.Pass(first.Pass(gain * track.Between(-1, 1)));
        samples[i] += static_cast<float>(band * Swell(noise, time));
    }
}

void Horn(Track& track, double at, const Breath& breath) {
    constexpr double kAttackSeconds = 0.03;
    const double release = 0.05 + 0.4 * breath.seconds;
    const double end = breath.seconds + release / 2;
    const double vibratoHertz = track.Between(5, 6);
    const std::span<float> samples = track.Stretch(at, end);
    Phasor wave;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) * kSampleTime;
        if (i % kControlPeriod == 0) wave.Tune(HornPitch(breath, time, vibratoHertz));
        const double blow = Smooth(time / kAttackSeconds) * Smooth((end - time) / release) / (1 + time);
        // The closed form of a series of harmonics, each `roll` times as strong as the one before.
        const double roll = breath.brightness * (0.4 + 0.6 * blow);
        const double tone = (1 - roll * roll) * wave.Sin() / (1 + roll * (roll - 2 * wave.Cos()));
        samples[i] += static_cast<float>(breath.gain * blow * tone);
        wave.Advance();
    }
}

}  // namespace art::sound
