#pragma once

#include <cstdint>
#include <string>

namespace table {

inline constexpr int kLevelCap = 100;

struct Levels {
    int level = 1;
    std::int64_t points = 0;  ///< Within the level.
    float viewPoints = 0;     ///< As the badge shows them.

    /// The level is passed with more than these.
    int PointsNeeded() const { return level * 100; }
    bool AtCap() const { return level >= kLevelCap; }
};

/// The banner under the top bar that announces a level or a bonus.
struct LevelBanner {
    /// How long it stays, in seconds. A new level stays longer while the level bonus is switched off.
    static constexpr float kSeconds = 4;

    std::string label;
    float secondsLeft = -1;
};

}  // namespace table
