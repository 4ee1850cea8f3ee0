#pragma once

#include "speed/floor.h"
#include "speed/player.h"

/// Each trial measures some rows of the table, and prints them.
namespace bench {

/// How long the trials are.
struct Plan {
    int launches = 11;
    int menuSeconds = 15;
    int timedRounds = 100;
    int trainerCards = 500;
    int skimmedRounds = 1000;
    int sceneChanges = 100;
};

inline constexpr Plan kQuickPlan{1, 1, 2, 20, 10, 4};

/// In milliseconds: two frames of a 60 Hz display.
inline constexpr double kSlowestFrame = 33;

/// Starts this program again and again with `kLaunchFlag`, in turn with the floor.
void TimeLaunches(const host::WindowOptions& options, const Plan& plan);
inline constexpr const char* kLaunchFlag = "--first-frame";
/// What the program does then: it shows the menu's first frame, says so and ends.
void ShowFirstFrame(const host::WindowOptions& options);

void TimeMenu(Player& player, Floor& floor, const Plan& plan);
void TimeTable(Player& player, Floor& floor, const Plan& plan);
void TimePanels(Player& player);
void RunTrainer(Player& player, const Plan& plan);
void WatchMemory(Player& player, Floor& floor, const Plan& plan);
/// Closes the window in the end.
void WatchMinimised(Player& player);

}  // namespace bench
