#pragma once

#include <cstdint>
#include <vector>

namespace art::sound {

struct Room {
    double echo;     ///< how much of it is heard
    double seconds;  ///< until it has died away by 60 dB
};

/// Makes a dry take ready to play: sets it in a room, clears it of rumble and offset, fades both ends to
/// silence and brings its loudest tenth of a second to `decibels` below full scale, or as near to that as its
/// peaks allow.
std::vector<std::int16_t> Master(std::vector<float> samples, const Room& room, double decibels);

}  // namespace art::sound
