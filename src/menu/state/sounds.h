/*
 * Gives the menu its sounds, each loaded on construction; `audio` stands first because the
 * initializers of the others use it.
 */
#pragma once

#include "platform/audio.h"

namespace menu {

struct Sounds {
    platform::Audio& audio;
    platform::Sound button{audio, "buttonSound"};
    platform::Sound ding{audio, "dingSound"};
    platform::Sound tick{audio, "tickSound"};
    platform::Sound chaching{audio, "chachingSound"};
    platform::Sound chipFall{audio, "chipFallSound"};
    platform::Sound chipFall2{audio, "chipFallSound2"};
};

}  // namespace menu
