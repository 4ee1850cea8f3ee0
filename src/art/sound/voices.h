#pragma once

#include <span>

#include "art/sound/track.h"

/// The three sources that every sound is built from. Each adds itself to a track, from the time `at`.
namespace art::sound {

/// One way in which a body vibrates.
struct Mode {
    double ratio;  ///< to the pitch of the blow
    double gain;
    double seconds;  ///< until it has died away by 60 dB
};

struct Blow {
    double hertz;
    double gain = 1;
    double sustain = 1;       ///< stretches the time that the modes ring
    double contact = 0.0002;  ///< how long the blow takes: a finger is slower than a hammer
};

/// A struck body, ringing in its modes.
void Strike(Track& track, double at, std::span<const Mode> body, const Blow& blow);

struct Noise {
    double rise;
    double fall;
    double hertz;  ///< the middle of the band at the start
    double gain = 1;
    double glide = 1;    ///< where the band ends, as a factor
    double focus = 0.8;  ///< the filter's Q: higher is narrower
    double grain = 0;    ///< 0 is smooth as air, 1 rough as cloth
};

/// A band of noise that swells and dies: friction when long, a snap when short.
void Brush(Track& track, double at, const Noise& noise);

struct Breath {
    double hertz;
    double seconds;
    double gain = 1;
    double brightness = 0.7;  ///< each harmonic against the one below, at full blow; less than 1
    double sag = 0;           ///< the part of its pitch that the note has lost by its end
};

/// A brass note: it scoops up to pitch, brightens as it swells and takes on vibrato when held.
void Horn(Track& track, double at, const Breath& breath);

}  // namespace art::sound
