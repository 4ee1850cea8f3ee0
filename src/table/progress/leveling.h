#pragma once

#include "table/deck.h"

namespace table {

/// A stored level outside 1 to the cap reads as the nearer of the two.
Levels StoredLevels(const platform::Preferences& prefs);
/// Adds and stores what the settled round is worth.
void AwardPoints(Deck& deck);
/// One frame: a level up or down once the outcome shows, and the bonus for a level never reached before.
void UpdateLevel(Deck& deck);

}  // namespace table
