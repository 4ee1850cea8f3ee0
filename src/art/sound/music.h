#pragma once

#include "art/sound/track.h"

/// Bells and fanfares. All are on C, so that those that sound together agree.
namespace art::sound {

/// Notes by their MIDI numbers.
// clang-format off
enum Pitch {
    kC3 = 48, kF3 = 53, kG3 = 55, kAFlat3 = 56,
    kC4 = 60, kD4 = 62, kEFlat4 = 63, kE4 = 64, kF4 = 65, kG4 = 67, kA4 = 69, kB4 = 71,
    kC5 = 72, kD5 = 74, kE5 = 76, kF5 = 77, kG5 = 79,
    kC6 = 84, kE6 = 88, kG6 = 91,
    kC7 = 96, kE7 = 100,
};
// clang-format on

/// A small brass bell, as on a desk.
void Bell(Track& track, double at, Pitch pitch, double gain);

void Ding(Track& track);
void BonusDing(Track& track);
void ReminderChime(Track& track);

void WinFanfare(Track& track);
void BlackjackFanfare(Track& track);
void AllInFanfare(Track& track);
void BankruptLament(Track& track);

}  // namespace art::sound
