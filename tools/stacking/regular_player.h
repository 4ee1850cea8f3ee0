#pragma once

#include "platform/calendar.h"
#include "platform/preferences.h"
#include "services/money.h"

namespace stacking {

/// An English-speaking player with `chips`, who has seen every dialog, tutorial and hint, and has had the
/// bonus of the day `now`.
void StoreRegularPlayer(platform::Preferences& prefs, platform::LocalTime now, services::Money chips);

}  // namespace stacking
