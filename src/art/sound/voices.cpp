/*
 * Adds struck, brushed and blown sounds to a track, on top of what is already there. A struck body
 * sums one decaying oscillator for each mode, a brush sends noise through two band filters in a
 * row, and a horn bends one phasor into a series of harmonics. The last two work in control
 * periods: pitch is set at the start of each, while filter state and phase run on across the
 * seams. Chance is drawn from the track, so the order of calls is part of the take.
 */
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
// In amplitude, 60 dB down: 20 * log10(0.001) = -60.
constexpr double kDiedAway = 0.001;

/// What changes slowly (a filter's pitch, a vibrato) is worked out once in this many samples.
constexpr std::size_t kControlPeriod = 32;

constexpr double kHornRelease = 0.04;

/// Calls `fill` with each control period's samples and the time at which they start.
template <typename Fill>
void InPeriods(std::span<float> samples, Fill fill) {
    // The last period may be shorter: 100 samples go out as 32, 32, 32 and 4.
    for (std::size_t first = 0; first < samples.size(); first += kControlPeriod) {
        fill(samples.subspan(first, std::min(kControlPeriod, samples.size() - first)),
             static_cast<double>(first) * kSampleTime);
    }
}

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
    // Changes only the step, not the point, so a new pitch goes on from the same phase without a
    // click.
    void Tune(double hertz, double keptPerSample = 1) {
        stepCos_ = keptPerSample * std::cos(RadiansPerSample(hertz));
        stepSin_ = keptPerSample * std::sin(RadiansPerSample(hertz));
    }

    void Advance() {
        // The new cosine waits here because the sine below still needs the old one.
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
        // The cap keeps the angle clear of a quarter turn, where the tangent runs off to infinity:
        // 16000 Hz gives 1.14 of 1.57 radians.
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
    // Half the sample rate is 22050 Hz; a mode above that would fold back as a false lower pitch.
    if (hertz > kHighestHertz) return;
    const double seconds = mode.seconds * blow.sustain;
    const double gain = mode.gain * blow.gain;
    const double onsetStep = kSampleTime / blow.contact;
    Phasor wave;
    // The root that, multiplied in once for each sample, leaves 0.001 of the amplitude after
    // `seconds`.
    wave.Tune(hertz, std::pow(kDiedAway, kSampleTime / seconds));
    double onset = 0;
    for (float& sample : track.Stretch(at, seconds)) {
        // The default contact of 0.0002 s spreads the onset over about nine samples; after that
        // the curve is skipped.
        sample += static_cast<float>(gain * (onset < 1 ? Smooth(onset) : 1) * wave.Sin());
        onset += onsetStep;
        wave.Advance();
    }
}

// The fall is a cube, quick at first: halfway through, 0.125 is left. A rise of 0 goes straight to
// the fall and is never divided by.
double Swell(const Noise& noise, double time) {
    if (time < noise.rise) return Smooth(time / noise.rise);
    const double left = 1 - (time - noise.rise) / noise.fall;
    return left * left * left;
}

double HornSwell(const Breath& breath, double time) {
    constexpr double kAttackSeconds = 0.018;
    // The fade is longer than the release, so it starts within the breath: for one second it lasts
    // 0.34 s, from 0.70 to 1.04.
    const double fade = kHornRelease + 0.3 * breath.seconds;
    const double left = breath.seconds + kHornRelease - time;
    return Smooth(time / kAttackSeconds) * Smooth(left / fade) / (1 + 0.6 * time);
}

double HornPitch(const Breath& breath, double time, double vibratoHertz) {
    constexpr double kScoop = 0.025, kScoopSeconds = 0.04;
    constexpr double kVibrato = 0.006, kVibratoOnsetSeconds = 0.5;
    const double scoop = kScoop * (1 - Smooth(time / kScoopSeconds));
    const double vibrato =
        kVibrato * Smooth(time / kVibratoOnsetSeconds) * std::sin(kTurn * vibratoHertz * time);
    // Zero until half the breath is over, then growing to the full sag at its end.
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
    // Equal factors for equal times, which multiply up to `glide` over the whole stretch.
    const double glidePerPeriod = std::pow(noise.glide, kControlPeriod * kSampleTime / seconds);
    double hertz = noise.hertz;
    BandPass first, second;
    InPeriods(track.Stretch(at, seconds), [&](std::span<float> samples, double time) {
        first.Tune(hertz, noise.focus);
        second.Tune(hertz, noise.focus);
        // Makes up for what the filters take, so that a gain means the same for any band.
        const double makeUp = 4 * std::sqrt(kReferenceHertz / (hertz * noise.focus)) / noise.focus;
        // Each filter lifts the middle of its band by `focus`, and noise grows with the root of
        // the bandwidth, hertz / focus; `makeUp` undoes both. The grain is drawn once a period, so
        // it is heard as roughness rather than more hiss.
        const double gain = noise.gain * makeUp * track.Vary(noise.grain);
        for (float& sample : samples) {
            const double band = second.Pass(first.Pass(track.Between(-gain, gain)));
            sample += static_cast<float>(band * Swell(noise, time));
            time += kSampleTime;
        }
        hertz *= glidePerPeriod;
    });
}

void Horn(Track& track, double at, const Breath& breath) {
    const double vibratoHertz = track.Between(5, 6);
    double swell = 0;
    Phasor wave;
    InPeriods(track.Stretch(at, breath.seconds + kHornRelease), [&](std::span<float> samples, double time) {
        wave.Tune(HornPitch(breath, time, vibratoHertz));
        // A straight ramp over the period hides the steps of the control rate; the loudness trails
        // the curve by 32 samples, about 0.7 ms.
        const double swellStep = (HornSwell(breath, time) - swell) / kControlPeriod;
        for (float& sample : samples) {
            // The closed form of a series of harmonics, each `roll` times as strong as the one before.
            const double roll = breath.brightness * (0.5 + 0.5 * swell);
            // The divisor is at least (1 - roll) squared, so `roll` must stay below 1. At 0 a bare
            // sine is left.
            const double tone = (1 - roll * roll) * wave.Sin() / (1 + roll * (roll - 2 * wave.Cos()));
            sample += static_cast<float>(breath.gain * swell * tone);
            swell += swellStep;
            wave.Advance();
        }
    });
}

}  // namespace art::sound
