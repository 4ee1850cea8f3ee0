/*
 * Fills in the preferences of a player who is past all introductions. Nothing is committed here,
 * so the caller can override values first and then has to commit.
 */
#include "stacking/regular_player.h"

#include "services/keys.h"
#include "services/long_preference.h"

namespace stacking {

namespace key = services::key;

void StoreRegularPlayer(platform::Preferences& prefs, platform::LocalTime now, services::Money chips) {
    // For most of these 1 means done, but the language and the levels get it as their value.
    for (const key::Key done :
         {key::kLanguageChosen, key::kLanguage, key::kPlayedOnce, key::kLevel, key::kHighestLevel,
          key::kGDPRConsent, key::kGDPRAnswered, key::kDontShowDisclaimer2, key::kDontRate, key::kRulesShown,
          key::kSwipeShown, key::kBettingShown, key::kRetrieveAllShown, key::kRebetShown, key::kAllInShown,
          key::kLeftCardsShown, key::kSwingRetrieveShown, key::kSwipeGestureShown, key::kDoubleTapShown}) {
        prefs.SetInt(done, 1);
    }
    for (const key::Key count : {key::kGameStartCount, key::kTotalRound, key::kTotalRound123})
        prefs.SetInt(count, 10);
    // `now` has to be the time the game is launched at, or the bonus counts for another day.
    prefs.SetInt(key::kBonusDate, platform::Date::Of(now).day);
    services::SetLong(prefs, key::kChips, chips);
}

}  // namespace stacking
