#pragma once

#include "platform/preferences.h"
#include "services/keys.h"

namespace table {

/// What the player has still to be taught.
struct Hints {
    bool showBetting = false;
    bool showRebet = false;
    bool showAllIn = false;
    bool showCardsLeft = false;
    bool showRetrieve = false;
    bool showRetrieveAll = false;
    bool showSwingRetrieve = false;
    // These two come up from the second round of a visit, with the first hand that suits them.
    bool showDoubleTap = false;
    bool showSwipeGesture = false;
    /// The player was invited to go all in before this round, so its cards are steered.
    bool showAllInRound = false;

    static Hints Stored(const platform::Preferences& prefs) {
        namespace key = services::key;
        const auto pending = [&](key::Key shown) { return prefs.GetInt(shown) == 0; };
        return {.showBetting = pending(key::kBettingShown),
                .showRebet = pending(key::kRebetShown),
                .showAllIn = pending(key::kAllInShown),
                .showCardsLeft = pending(key::kLeftCardsShown),
                .showRetrieve = pending(key::kBettingShown),
                .showRetrieveAll = pending(key::kRetrieveAllShown),
                .showSwingRetrieve = pending(key::kSwingRetrieveShown)};
    }
};

}  // namespace table
