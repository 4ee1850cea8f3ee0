/*
 * Plays the bells and fanfares by turning note numbers into hertz and striking, brushing or
 * blowing them onto a track. Chimes, Brass, Drum and Cymbal are the instruments; each public piece
 * is a short score that places them at multiples of its own step. Bell is public because it is
 * also an instrument for other sounds. The voices are added at absolute times, so parts that share
 * a time sound together.
 */
#include "art/sound/music.h"

#include <cmath>
#include <initializer_list>

#include "art/sound/voices.h"

namespace art::sound {
namespace {

// No bell is quite round: its modes come in close pairs, which beat and make it shimmer.
constexpr Mode kBell[] = {{1, 1, 1.1},       {1.003, 0.4, 0.9},  {2.32, 0.4, 0.6},  {2.329, 0.2, 0.5},
                          {4.25, 0.2, 0.28}, {6.63, 0.09, 0.13}, {9.38, 0.04, 0.06}};
// The first number of a mode multiplies the note's own frequency, so the mode at 1 carries the
// written pitch.
constexpr Mode kChimeBar[] = {
    {1, 1, 0.9}, {2.004, 0.16, 0.5}, {3.98, 0.22, 0.24}, {6.27, 0.05, 0.1}, {9.9, 0.04, 0.04}};
constexpr Mode kKettledrum[] = {
    {0.62, 0.6, 0.14}, {1, 1, 0.8}, {1.5, 0.6, 0.6}, {1.98, 0.4, 0.45}, {2.44, 0.25, 0.3}};

using Pitches = std::initializer_list<Pitch>;

double Hertz(Pitch pitch) {
    constexpr double kConcertPitch = 440;
    // Twelve semitones double the frequency: kC5 is three above kA4 and gives about 523 hertz.
    // Dividing by 12.0 matters, since whole numbers would drop the fraction.
    return kConcertPitch * std::exp2((pitch - kA4) / 12.0);
}

/// Chime bars struck one after another, `gap` apart.
void Chimes(Track& track, double at, double gap, Pitches pitches, double gain) {
    for (const Pitch pitch : pitches) {
        Strike(track, at, kChimeBar, {.hertz = Hertz(pitch), .gain = gain, .contact = 0.0012});
        Brush(track, at, {.rise = 0.0006, .fall = 0.012, .hertz = 2 * Hertz(pitch), .gain = 0.15 * gain});
        at += gap;
    }
}

/// A chord from a brass section, lead first. The players are neither exactly together nor exactly in tune.
void Brass(Track& track, double at, double seconds, Pitches pitches, double brightness = 0.74) {
    double gain = 0.55;
    for (const Pitch pitch : pitches) {
        Horn(track, at + track.Between(0, 0.01),
             {.hertz = Hertz(pitch) * track.Vary(0.002),
              .seconds = seconds,
              .gain = gain,
              .brightness = brightness});
        gain *= 0.75;
    }
}

void Drum(Track& track, double at, Pitch pitch, double gain) {
    Strike(track, at, kKettledrum, {.hertz = Hertz(pitch), .gain = gain, .contact = 0.003});
    Brush(track, at, {.rise = 0.002, .fall = 0.06, .hertz = 500, .gain = 0.4 * gain});
}

/// A cymbal that swells for `rise` and breaks at `at`.
void Cymbal(Track& track, double at, double rise, double gain) {
    Brush(
        track, at - rise,
        {.rise = rise, .fall = 1.1, .hertz = 7500, .gain = gain, .glide = 0.75, .focus = 1.3, .grain = 0.4});
}

}  // namespace

void Bell(Track& track, double at, Pitch pitch, double gain) {
    Strike(track, at, kBell, {.hertz = Hertz(pitch), .gain = gain});
    Brush(track, at, {.rise = 0.0003, .fall = 0.007, .hertz = 5000, .gain = 0.3 * gain});
}

void Ding(Track& track) {
    Bell(track, 0, kG6, 1);
}

void BonusDing(Track& track) {
    Bell(track, 0, kC6, 0.5);
    Bell(track, 0.06, kG6, 1);
}

void ReminderChime(Track& track) {
    Chimes(track, 0, 0.16, {kG5, kE5}, 0.8);
    // A call of its own gives the last note a lower gain, and with a single note the gap does not
    // matter. The bell an octave higher takes over the lead.
    Chimes(track, 0.32, 0, {kC5}, 0.5);
    Bell(track, 0.32, kC6, 0.8);
}

void WinFanfare(Track& track) {
    constexpr double kStep = 0.075;
    Chimes(track, 0, kStep, {kC5, kE5, kG5}, 0.6);
    Chimes(track, 3 * kStep, 0, {kC6}, 0.8);
    Brass(track, 3 * kStep, 0.2, {kG4, kE4, kC4}, 0.6);
}

void BlackjackFanfare(Track& track) {
    // The pickup chords last 0.06 of each 0.095 step, which leaves a short silence between them
    // and sets off the long chord at 0.285.
    constexpr double kStep = 0.095, kClimax = 3 * kStep;
    Brass(track, 0, 0.06, {kG4, kE4});
    Brass(track, kStep, 0.06, {kC5, kG4});
    Brass(track, 2 * kStep, 0.06, {kE5, kC5});
    Brass(track, kClimax, 0.55, {kG5, kE5, kC5, kC4});
    Drum(track, kClimax, kC3, 0.3);
    Cymbal(track, kClimax, 0.02, 0.04);
    Chimes(track, kClimax, 0.07, {kC6, kE6, kG6, kC7}, 0.25);
}

void AllInFanfare(Track& track) {
    constexpr double kStep = 0.095, kClimax = 10 * kStep;
    for (int call = 0; call < 3; ++call) Brass(track, call * kStep, 0.055, {kG4, kE4});
    Brass(track, 3 * kStep, 0.2, {kC5, kG4, kE4});
    Drum(track, 3 * kStep, kC3, 0.3);
    Brass(track, 6 * kStep, 0.13, {kF5, kA4, kF4});
    Brass(track, 8 * kStep, 0.13, {kG5, kD5, kB4});
    Drum(track, 8 * kStep, kG3, 0.2);
    Brass(track, kClimax, 0.9, {kC6, kG5, kE5, kC5}, 0.7);
    // A second section instead of more notes in the first: its gain starts again at 0.55, whereas
    // kC4 as a fifth player above would have only about 0.17.
    Brass(track, kClimax, 0.9, {kC4, kG4}, 0.8);
    Drum(track, kClimax, kC3, 0.5);
    Cymbal(track, kClimax, 0.3, 0.08);
    Chimes(track, kClimax, 0.08, {kC6, kE6, kG6, kC7, kG6, kC7, kE7}, 0.25);
}

void BankruptLament(Track& track) {
    constexpr double kStep = 0.36, kLast = 3 * kStep, kMuted = 0.72;
    Brass(track, 0, 0.27, {kG4, kEFlat4}, kMuted);
    Brass(track, kStep, 0.27, {kF4, kD4}, kMuted);
    Brass(track, 2 * kStep, 0.27, {kEFlat4, kC4}, kMuted);
    // Written with Horn directly, because Brass passes on no sag and would weaken each lower note.
    // These three start together, equally loud.
    for (const Pitch pitch : {kD4, kAFlat3, kF3}) {
        Horn(track, kLast,
             {.hertz = Hertz(pitch), .seconds = 1, .gain = 0.38, .brightness = kMuted, .sag = 0.1});
    }
    Drum(track, kLast, kF3, 0.15);
}

}  // namespace art::sound
