/*
 * Turns settled rounds into points and points into levels. AwardPoints adds the points once per
 * round, and UpdateLevel, run each frame, moves the level when they fall below zero or exceed what
 * the level needs. A change of level is stored and starts the banner, whose remaining time then
 * decides when the level bonus is paid. At the cap the points are held at the full amount and no
 * longer change the level.
 */
#include "table/progress/leveling.h"

#include "services/keys.h"
#include "services/number_text.h"
#include "table/progress/bonuses.h"

namespace table {
namespace {

namespace key = services::key;
using services::Localized;

// clang-format off
constexpr Localized kLevelDown{"%1. Seviyeye Geriledin", "You Are Down To Level %1", "Has Bajado a Nivel %1",
    "Está Abaixo Do Nível %1", "Vous Redescendez Au Niveau %1", "Ваш Уровень Снижен До %1-го", "您下降到第%1级",
    "レベル%1へダウンします"};
constexpr Localized kLevelUp{"%1. Seviyeye Atladın!", "You Are Now Level %1!", "¡Ahora Eres Nivel %1!",
    "Está Agora No Nível %1!", "Vous Êtes Maintenant Niveau %1!", "Сейчас У Вас Уровень %1!", "您现在是第%1级",
    "現在、あなたはレベル%1です"};
// clang-format on

constexpr int kPointsForWin = 15;
constexpr int kFirstLevelExtra = 30;
constexpr int kFirstLevelExtraForSplitHand = 15;
constexpr int kPointsForLoss = -5;
constexpr int kPointsForFeat = 5;  ///< A natural, a split or a double.
constexpr int kPointsForInsurance = 10;

/// With the level bonus switched off, in seconds.
constexpr float kBannerSecondsWithoutBonus = 8;
/// The bonus is paid while the banner has less than this left.
constexpr float kBonusWindow = 5.5f;

// At level 1 a won hand with a bet of 100 gives 15 + 0.5 * 10 = 20, and 30 extra, so 50. From
// level 2 on, a split with both hands won gives 20 + 20 + 5 = 45.
int PointsOf(const Round& round, int level) {
    // Both hands are rewarded by the main hand's stake.
    const int win =
        kPointsForWin + platform::RoundToInt(0.5f * std::sqrt(static_cast<float>(round.player.bet)));
    int points = 0;
    if (round.player.Won()) points += win + (level == 1 ? kFirstLevelExtra : 0);
    if (round.split.Won()) points += win + (level == 1 ? kFirstLevelExtraForSplitHand : 0);
    // Taken once, even when both hands of a split are lost.
    if (round.AnyHand(Result::Lost)) points += kPointsForLoss;
    // Given once however many of the three apply, and also when the hand is lost.
    if (round.player.outcome == Outcome::Natural || round.IsSplit() || round.doubledDown)
        points += kPointsForFeat;
    if (round.insuranceWon) points += kPointsForInsurance;
    return points;
}

void StorePoints(Deck& deck) {
    deck.prefs.SetInt(key::kPoints, services::ToInt(deck.levels.points));
}

// Called after level and points have both changed, so that the stored pair belongs together.
void AnnounceLevel(Deck& deck, const Localized& text, float seconds) {
    deck.levels.viewPoints = 0;
    deck.prefs.SetInt(key::kLevel, deck.levels.level);
    StorePoints(deck);
    deck.levelBanner = {services::Fill(text[deck.language], {std::to_string(deck.levels.level)}), seconds};
}

// Level 1 is the floor, where negative points become 0 without a banner.
void DropLevel(Deck& deck) {
    Levels& levels = deck.levels;
    if (levels.level == 1) {
        levels.points = 0;
        return;
    }
    // The level goes down first, so the points are measured against the lower level: if that needs
    // 100, a debt of 5 leaves the player at 95.
    --levels.level;
    levels.points += levels.PointsNeeded();
    AnnounceLevel(deck, kLevelDown, LevelBanner::kSeconds);
}

void RaiseLevel(Deck& deck) {
    Levels& levels = deck.levels;
    // Subtracted before the level goes up, because the price is that of the level being left. What
    // is over carries on: 110 points against 100 needed leave 10.
    levels.points -= levels.PointsNeeded();
    ++levels.level;
    AnnounceLevel(deck, kLevelUp,
                  deck.options.levelBonusDisabled ? kBannerSecondsWithoutBonus : LevelBanner::kSeconds);
    const std::string played = services::ClockText(deck.prefs.GetInt(key::kTotalTime));
    deck.data.SendEvent("Level Up", "Level Up: " + std::to_string(levels.level) + " | Time: " + played,
                        "Level Up");
    deck.pieces.CelebrateLevel();
}

// A level regained after a drop pays nothing, since the stored highest level is not below it.
bool LevelBonusIsDue(const Deck& deck) {
    const float left = deck.levelBanner.secondsLeft;
    return left > 0 && left < kBonusWindow && !deck.options.levelBonusDisabled &&
           deck.prefs.GetInt(key::kHighestLevel) < deck.levels.level;
}

}  // namespace

Levels StoredLevels(const platform::Preferences& prefs) {
    Levels levels{std::clamp(prefs.GetInt(key::kLevel), 1, kLevelCap), prefs.GetInt(key::kPoints)};
    // The stored points do not matter at the cap.
    if (levels.AtCap()) levels.points = levels.PointsNeeded();
    return levels;
}

void AwardPoints(Deck& deck) {
    if (!deck.levels.AtCap()) deck.levels.points += PointsOf(deck.round, deck.levels.level);
    StorePoints(deck);
}

void UpdateLevel(Deck& deck) {
    Levels& levels = deck.levels;
    // Moves up at most one level per call, so a large award climbs over several frames. Points
    // just raised from below zero stay under the limit, so a drop is not followed by a rise in the
    // same call.
    if (deck.cooldowns.show < 0 && !levels.AtCap()) {
        if (levels.points < 0) DropLevel(deck);
        if (levels.points > levels.PointsNeeded()) RaiseLevel(deck);
    }
    // Repeated after the change, for a rise that has just reached the cap.
    if (levels.AtCap()) levels.points = levels.PointsNeeded();
    if (LevelBonusIsDue(deck)) PayLevelBonus(deck);
}

}  // namespace table
