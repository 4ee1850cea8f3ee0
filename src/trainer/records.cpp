/*
 * Writes results to the preferences and reports achievements and scores: `RecordAnswer` after an
 * answer, `Bank` once for a run.
 */
#include "trainer/records.h"

#include "services/earnings.h"
#include "services/keys.h"

namespace trainer {
namespace {

namespace key = services::key;

struct StageAchievement {
    int stage;
    std::string_view id;
};

constexpr StageAchievement kStageAchievements[] = {{5, "jackal"}, {25, "cheater"}, {50, "unbeatable"}};
constexpr int kRightAnswersOfAMaster = 1000;

}  // namespace

void CheckForAchievements(services::DataScript& data, int stage) {
    if (data.GetEngine().prefs.GetInt(key::kCountedCardCorrect) >= kRightAnswersOfAMaster) {
        data.ReportAchievement("master_of_counting_cards");
    }
    for (const StageAchievement& achievement : kStageAchievements) {
        // Earlier stages are reported again: stage 25 reports both "jackal" and "cheater".
        if (stage >= achievement.stage) data.ReportAchievement(achievement.id);
    }
}

void RecordAnswer(platform::Preferences& prefs, bool right) {
    prefs.AddToInt(key::kCountedCardTotal);
    prefs.AddToInt(right ? key::kCountedCardCorrect : key::kCountedCardWrong);
}

// Adds the points on every call, so a second call for the same run would pay them twice.
void Bank(services::DataScript& data, const Run& run) {
    platform::Engine& engine = data.GetEngine();
    platform::Preferences& prefs = engine.prefs;
    if (prefs.GetInt(key::kHighestStage) < run.RightAnswers()) {
        prefs.SetInt(key::kHighestStage, run.RightAnswers());
    }
    // Reports the stored best, not this run: 12 right answers against a best of 30 report 30.
    data.ReportScore("card_counting", prefs.GetInt(key::kHighestStage));
    services::AddToStoredChips(prefs, run.point);
    services::SendInfo(data);
    services::SaveEarnings(engine, run.point);
}

}  // namespace trainer
