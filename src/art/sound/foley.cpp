/*
 * Builds the sounds of cards, chips and mechanisms from two voices: Strike, which rings a set of
 * modes, and Brush, which makes shaped noise. Small gestures such as Snap, Pat and Clack combine
 * the two, and the public functions set those gestures out in time on the track they are given.
 * Times are in seconds from the start of the track, and noise begins at its given time and crests
 * after its rise. Random factors from the track vary pitch, gain and timing, so different seeds
 * give different takes of one sound.
 */
#include "art/sound/foley.h"

#include <cmath>
#include <numbers>

#include "art/sound/music.h"
#include "art/sound/voices.h"

namespace art::sound {
namespace {

// Each mode begins with its ratio to the struck pitch and its gain, so one table serves chips of
// different pitch.
constexpr Mode kClay[] = {{0.41, 0.3, 0.014}, {1, 1, 0.034},       {1.13, 0.5, 0.026}, {1.68, 0.8, 0.028},
                          {2.29, 0.6, 0.02},  {3.07, 0.35, 0.014}, {3.86, 0.2, 0.01}};
constexpr Mode kFeltedTable[] = {{1, 0.55, 0.15},   {1.62, 0.8, 0.12}, {2.55, 1, 0.1},
                                 {3.9, 0.9, 0.075}, {5.7, 0.65, 0.05}, {8.3, 0.35, 0.03}};
constexpr Mode kWoodBlock[] = {
    {0.37, 0.5, 0.035}, {1, 1, 0.04}, {1.83, 0.5, 0.024}, {2.94, 0.3, 0.014}, {4.6, 0.15, 0.008}};
constexpr Mode kCoin[] = {{1, 1, 0.2}, {1.04, 0.6, 0.16}, {1.73, 0.7, 0.14}, {2.33, 0.5, 0.1}};

/// The edge of a card springing free.
void Snap(Track& track, double at, double hertz, double gain) {
    Brush(track, at, {.rise = 0.0004, .fall = 0.009, .hertz = hertz, .gain = gain});
    // A softer, slightly longer layer gives the snap some body: at 3500 hertz it lies at 1000.
    Brush(track, at, {.rise = 0.0008, .fall = 0.016, .hertz = hertz / 3.5, .gain = 0.4 * gain, .focus = 1.6});
}

/// Something light coming down on the felt.
void Pat(Track& track, double at, double gain) {
    Brush(track, at, {.rise = 0.002, .fall = 0.04, .hertz = 750, .gain = 0.6 * gain, .glide = 0.6});
    Strike(track, at, kFeltedTable,
           {.hertz = 135 * track.Vary(0.1), .gain = 0.25 * gain, .sustain = 0.5, .contact = 0.002});
}

/// Card over cloth: the hiss of the card and, under it, the weave.
void Rub(Track& track, double at, Noise hiss) {
    hiss.hertz *= track.Vary(0.15);
    // Rub sets the grain of both layers itself, so a value passed in by the caller has no effect.
    hiss.grain = 0.6;
    Brush(track, at, hiss);
    // Copied after the pitch has been varied, so the weave stays the same interval below the hiss
    // in every take.
    Noise weave = hiss;
    weave.hertz /= 3.5;
    weave.gain *= 0.4;
    weave.grain = 1;
    Brush(track, at, weave);
}

/// A run of cards springing off the thumbs.
struct Run {
    double seconds;
    int cards;
    double hertz;
    double glide;  ///< where the pitch ends, as a factor
    double gain;
};

// Places one snap per card over the run and lays a bed of noise under them. With no cards only the
// noise would remain.
void Riffle(Track& track, double at, const Run& run) {
    for (int card = 0; card < run.cards; ++card) {
        // The cards come slowly at first, then in a rush, and never quite evenly.
        const double progress = (card + track.Between(0.2, 0.8)) / run.cards;
        // The factor is 1.45 at the start and 1 at the end, so the run still fills its time while
        // the gaps shrink. Halfway through the cards, 0.5 * 1.225 gives 61% of the time.
        const double time = at + run.seconds * progress * (1.45 - 0.45 * progress);
        // Loudest in the middle of the run, 0.35 of that at either end.
        const double swell = 0.35 + 0.65 * std::sin(std::numbers::pi * progress);
        // Neighbouring cards come from alternate hands, and the second hand sounds lower.
        const double hand = card % 2 == 0 ? 1 : 0.82;
        Snap(track, time, run.hertz * hand * std::pow(run.glide, progress) * track.Vary(0.1),
             run.gain * swell * track.Vary(0.35));
    }
    Brush(track, at,
          {.rise = 0.7 * run.seconds,
           .fall = 0.45 * run.seconds,
           .hertz = run.hertz / 2,
           .gain = 0.07 * run.gain,
           .glide = run.glide,
           .grain = 0.8});
}

/// The edge of the pack tapped on the table.
void SquareUp(Track& track, double at, double gain) {
    Pat(track, at, gain);
    Snap(track, at + 0.003, 2300, 0.6 * gain);
    Snap(track, at + 0.011, 2900, 0.3 * gain);
}

/// One chip meeting another. Where it is hit decides which of its modes speak.
void Clack(Track& track, double at, double hertz, double gain) {
    // The mode is a copy, so the table stays as it is. Each is struck by itself because its ratio
    // and gain vary afresh with every hit.
    for (Mode mode : kClay) {
        mode.ratio *= track.Vary(0.025);
        mode.gain *= track.Vary(0.5);
        Strike(track, at, {&mode, 1}, {.hertz = hertz, .gain = 0.4 * gain});
    }
    Brush(track, at, {.rise = 0.0002, .fall = 0.005, .hertz = 2 * hertz, .gain = 0.6 * gain, .focus = 0.6});
}

/// A chip that lands and settles, each bounce sooner and weaker than the last.
void Bounce(Track& track, double at, double gap, int bounces, double gain) {
    // Chosen once, before the loop, since it is the same chip that keeps bouncing.
    const double hertz = 2500 * track.Vary(0.14);
    // The first landing counts as well, so three bounces make four clacks. With a gap of 0.042
    // they fall near 0, 0.042, 0.069 and 0.086, with gains near 1, 0.56, 0.31 and 0.18, before the
    // random factors.
    for (int hit = 0; hit <= bounces; ++hit) {
        Clack(track, at, hertz, gain);
        at += gap;
        gap *= 0.64 * track.Vary(0.12);
        gain *= 0.56 * track.Vary(0.2);
    }
}

void Knuckle(Track& track, double at, double hertz, double gain) {
    Strike(track, at, kFeltedTable, {.hertz = hertz, .gain = gain, .contact = 0.001});
    Brush(track, at, {.rise = 0.0008, .fall = 0.025, .hertz = 1100, .gain = 0.9 * gain, .glide = 0.6});
}

void Click(Track& track, double at, const Blow& blow) {
    Strike(track, at, kWoodBlock, blow);
    Brush(track, at, {.rise = 0.0003, .fall = 0.006, .hertz = 3 * blow.hertz, .gain = 0.5 * blow.gain});
}

}  // namespace

// The first hiss crests exactly when the card snaps, as its rise is the flight time. The second
// starts just before the pat and crests just after it, which ties the landing to the slide that
// follows.
void DealCard(Track& track) {
    const double flight = 0.075 * track.Vary(0.2);
    Rub(track, 0, {.rise = flight, .fall = 0.04, .hertz = 2400, .gain = 0.27, .glide = 1.9});
    Snap(track, flight, 3700 * track.Vary(0.15), 1);
    Pat(track, flight + 0.04, 0.45);
    Rub(track, flight + 0.035, {.rise = 0.012, .fall = 0.12, .hertz = 3000, .gain = 0.2, .glide = 0.55});
}

void SlideCard(Track& track) {
    Snap(track, 0, 3200 * track.Vary(0.15), 1.3);
    Pat(track, 0.03, 0.25);
    Rub(track, 0,
        {.rise = 0.05 * track.Vary(0.3),
         .fall = 0.27 * track.Vary(0.2),
         .hertz = 3700,
         .gain = 0.28,
         .glide = 0.4});
}

// The rush of air crests at 0.08, shortly before the card slaps down at 0.095.
void FlipCard(Track& track) {
    Snap(track, 0, 4200, 0.55);
    Brush(track, 0.005, {.rise = 0.075, .fall = 0.04, .hertz = 900, .gain = 0.16, .glide = 2.8});
    Snap(track, 0.095, 2700, 1);
    Pat(track, 0.098, 0.7);
}

void ScoopCards(Track& track) {
    Rub(track, 0, {.rise = 0.16, .fall = 0.26, .hertz = 1700, .gain = 0.18, .glide = 2.2});
    Riffle(track, 0.08, {.seconds = 0.2, .cards = 5, .hertz = 3000, .glide = 1.2, .gain = 0.8});
    SquareUp(track, 0.34, 0.8);
}

void ShortShuffle(Track& track) {
    Riffle(track, 0, {.seconds = 0.5, .cards = 34, .hertz = 3100, .glide = 1.35, .gain = 1});
    Rub(track, 0.52, {.rise = 0.08, .fall = 0.09, .hertz = 2600, .gain = 0.2, .glide = 1.4});
    SquareUp(track, 0.68, 0.8);
}

// The times are absolute: the riffle fills 0.1 to 0.9, the bridge 1.12 to 1.64, and the taps
// follow at 1.76 and 1.9. Lengthening one part means moving those after it.
void RiffleAndBridge(Track& track) {
    SquareUp(track, 0, 0.5);
    Riffle(track, 0.1, {.seconds = 0.8, .cards = 52, .hertz = 3000, .glide = 1.4, .gain = 1});
    Rub(track, 0.93, {.rise = 0.08, .fall = 0.12, .hertz = 2000, .gain = 0.12, .glide = 1.3});
    // In the bridge the cards fall flat on one another: quicker, softer, and falling in pitch.
    Riffle(track, 1.12, {.seconds = 0.52, .cards = 52, .hertz = 3300, .glide = 0.5, .gain = 0.6});
    Rub(track, 1.14, {.rise = 0.2, .fall = 0.42, .hertz = 4400, .gain = 0.15, .glide = 0.5});
    SquareUp(track, 1.76, 1.2);
    SquareUp(track, 1.9, 0.9);
}

void PlaceChip(Track& track) {
    Pat(track, 0, 0.3);
    Bounce(track, 0, 0.042 * track.Vary(0.25), 3, 1);
}

void DropChip(Track& track) {
    Pat(track, 0, 0.4);
    // A wider first gap and more bounces than a placed chip: seven clacks over about a quarter of
    // a second.
    Bounce(track, 0, 0.095 * track.Vary(0.2), 6, 1);
}

void GatherChips(Track& track) {
    constexpr int kChips = 12;
    Rub(track, 0, {.rise = 0.08, .fall = 0.3, .hertz = 1700, .gain = 0.07, .glide = 0.7});
    for (int chip = 0; chip < kChips; ++chip) {
        // The random part can exceed one step, so chips may overtake one another and the heap
        // sounds disordered. The last of them starts by 0.2875, before the closing bounce at 0.3.
        Bounce(track, 0.023 * (chip + track.Between(0, 1.5)), 0.024, 1, track.Between(0.4, 1));
    }
    Bounce(track, 0.3, 0.03, 3, 0.8);
}

void PayChips(Track& track) {
    constexpr int kChips = 10;
    Pat(track, 0, 0.5);
    // The stack grows as the chips run onto it, and its pitch climbs.
    for (int chip = 0; chip < kChips; ++chip) {
        // Here the random part stays under one step, so the chips land in order and the pitch
        // climbs evenly, from 2050 to 2815 hertz.
        const double at = 0.044 * (chip + track.Between(0, 0.35));
        const double hertz = 2050 + 85 * chip;
        Clack(track, at, hertz, 0.8 * track.Vary(0.25));
        // A fainter, higher second contact as the chip settles on the stack.
        Clack(track, at + 0.013, hertz * 1.1, 0.25);
    }
    Bounce(track, 0.47, 0.05, 4, 1);
}

void KnockOnTable(Track& track) {
    Knuckle(track, 0, 128, 1);
    // The second knock is a little lower and softer, so it does not sound like a copy of the
    // first.
    Knuckle(track, 0.125, 121, 0.8);
}

void PressButton(Track& track) {
    Click(track, 0, {.hertz = 980, .contact = 0.0005});
    Click(track, 0.038, {.hertz = 1310, .gain = 0.3, .sustain = 0.7});
}

void TickWheel(Track& track) {
    Click(track, 0, {.hertz = 1900, .sustain = 0.55});
    Click(track, 0.007, {.hertz = 1500, .gain = 0.3, .sustain = 0.4});
}

// The ratchet runs up to 0.057, the bell rings at 0.13, the drawer rolls from then until it stops
// at 0.3, and the coins jump at the stop.
void RingRegister(Track& track) {
    constexpr int kTeeth = 4, kCoins = 9;
    constexpr double kBellAt = 0.13, kDrawerStopsAt = 0.3;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        // The 900.0 makes the sum a double; an int variable would be a narrowing conversion inside
        // the braces.
        Click(track, 0.019 * tooth, {.hertz = 900.0 + 210 * tooth, .gain = 0.6});
    }
    Brush(track, 0, {.rise = 0.03, .fall = 0.09, .hertz = 4200, .gain = 0.35, .focus = 1.5, .grain = 1});
    Bell(track, kBellAt, kC7, 0.7);
    Bell(track, kBellAt + 0.012, kE7, 0.4);
    Brush(track, kBellAt, {.rise = 0.14, .fall = 0.06, .hertz = 600, .gain = 0.1, .glide = 1.5, .grain = 1});
    Knuckle(track, kDrawerStopsAt, 150, 0.2);
    for (int coin = 0; coin < kCoins; ++coin) {
        // Each coin has its own slot of 0.028 and a random pitch. The gains fall from 0.2 to about
        // 0.06, so the coins die away.
        Strike(track, kDrawerStopsAt + 0.028 * (coin + track.Between(0, 1)), kCoin,
               {.hertz = track.Between(3600, 5600), .gain = 0.2 / (1 + 0.3 * coin)});
    }
}

}  // namespace art::sound
