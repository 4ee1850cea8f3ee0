/*
 * Turns four stored numbers into the switches that bear on play. The defaults of the fields equal
 * what stored zeros give.
 */
#pragma once

#include "platform/preferences.h"
#include "services/keys.h"

namespace table {

/// The player's options that bear on play.
struct Options {
    bool useHandGestures = true;
    bool useTouchGestures = true;
    bool levelBonusDisabled = false;
    bool cardTotalDisabled = false;

    // How a gesture option is stored.
    static constexpr int kGestureOn = 1;
    static constexpr int kGestureOff = 2;

    static Options Stored(const platform::Preferences& prefs) {
        namespace key = services::key;
        // A gesture counts as on for any number below 2, so a stored 0 is on just as kGestureOn
        // is. The two disabling options take effect with anything but 0.
        return {.useHandGestures = prefs.GetInt(key::kUseHandGestures) < kGestureOff,
                .useTouchGestures = prefs.GetInt(key::kUseTouchGestures) < kGestureOff,
                .levelBonusDisabled = prefs.GetInt(key::kLevelBonusDisabled) != 0,
                .cardTotalDisabled = prefs.GetInt(key::kCardTotalDisabled) != 0};
    }
};

}  // namespace table
