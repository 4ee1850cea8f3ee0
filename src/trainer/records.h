#pragma once

#include "services/data_script.h"
#include "trainer/drill.h"

/// What the drill leaves in the preferences and reports to the game services.
namespace trainer {

/// Reports what a right answer has achieved by reaching `stage`. Call it before the answer is recorded.
void CheckForAchievements(services::DataScript& data, int stage);
/// Counts an answer for the menu's statistics.
void RecordAnswer(platform::Preferences& prefs, bool right);
/// Pays the run's points into the bankroll and the day's earnings, and raises the records.
void Bank(services::DataScript& data, const Run& run);

}  // namespace trainer
