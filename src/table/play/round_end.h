#pragma once

#include "table/deck.h"

/// From the settlement to the empty table.
namespace table {

/// Books the settled round at once. The table can be cleared a little later.
void EndRound(Deck& deck);
/// The round is over and its last card has landed: banners show, and the chips go to the winner.
bool IsOutcomeShown(const Deck& deck);

/// One frame of the countdown to the clearing, which a tap cuts short.
void ClearTableWhenDue(Deck& deck, float dt);
/// The fanfare of a win or the gathering of the chips, once, when the outcome shows.
void PlayClosingSound(Deck& deck);

}  // namespace table
