#pragma once

#include "table/deck.h"

namespace table {

/// What a watched video pays.
Money VideoBonus(const Deck& deck);
/// What a bankrupt player starts again with.
Money RestartBonus(const Deck& deck);

// Each bonus is stored at once and announced by the level banner.
void PayLevelBonus(Deck& deck);
void PayVideoBonus(Deck& deck);
/// Closes the bankrupt panel and, between rounds, pays the restart bonus, which counts as a round.
void BonusMenu(Deck& deck);
/// One fixed step: a player who has no chip left gets the restart bonus.
void WatchForBankruptcy(Deck& deck);

void CheckInternetAvailability(Deck& deck);
/// Repeats that check now and then.
void WatchConnection(Deck& deck, float dt);

}  // namespace table
