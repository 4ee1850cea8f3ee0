/*
 * Writes the starting house rules into the preferences: two with values of their own and eight as
 * 0. It overwrites what is there without looking, so a caller that means to keep a player's rules
 * has to check before calling.
 */
#pragma once

#include "platform/preferences.h"
#include "services/keys.h"

namespace services {

inline constexpr int kDefaultDeckCount = 6;
inline constexpr int kDefaultPenetrationPercentage = 70;

/// Stores the ten house rules of a first run.
inline void StoreDefaultRules(platform::Preferences& prefs) {
    prefs.SetInt(key::kDeckCount, kDefaultDeckCount);
    prefs.SetInt(key::kPenetrationPercentage, kDefaultPenetrationPercentage);
    for (const key::Key rule :
         {key::kDealerAction, key::kBlackjackPayout, key::kCharlie, key::kSurrenderRestricted,
          key::kTripleDown, key::kDoubleDownAfterSplitRestricted, key::kDoubleDownRestriction,
          key::kHitSplitAces}) {
        prefs.SetInt(rule, 0);
    }
}

}  // namespace services
