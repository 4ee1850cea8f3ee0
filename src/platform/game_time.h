#pragma once

namespace platform {

/// The length of a fixed step, in seconds of scaled time.
inline constexpr float kFixedStep = 0.02f;
/// A stalled frame counts as no longer than this.
inline constexpr float kLongestFrame = 0.1f;

/// The game's clock. All but `scale` is the engine's to write.
struct Time {
    float scale = 1;        ///< Below 1 the game runs in slow motion.
    float delta = 0;        ///< This frame's length, scaled.
    double sinceStart = 0;  ///< Scaled seconds since the launch.
    double sinceSceneLoad = 0;
    double unscaled = 0;  ///< Seconds since the launch, whatever the scale.
    long long frame = 0;
};

}  // namespace platform
