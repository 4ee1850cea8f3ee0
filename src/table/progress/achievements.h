#pragma once

#include "table/deck.h"

namespace table {

/// Reports all that the booked round has earned, and the highest level, if the player is signed in and
/// online.
void ReportAchievements(Deck& deck);

}  // namespace table
