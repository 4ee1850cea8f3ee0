#pragma once

#include "platform/engine.h"
#include "services/keys.h"

namespace services {

// How "Volume" is stored.
inline constexpr int kMuted = 1;
inline constexpr int kUnmuted = 2;

/// Gives the sound the stored volume. A number that we do not know leaves it as it is.
inline void ApplyVolume(platform::Engine& engine) {
    const int stored = engine.prefs.GetInt(key::kVolume);
    if (stored >= 0 && stored <= kUnmuted) engine.audio.SetVolume(stored == kMuted ? 0 : 1);
}

}  // namespace services
