#pragma once

#include "table/deck.h"

/// What is stored of the player's money and rounds.
namespace table {

/// What the player would leave with: the bankroll, and the chips on a bet that has not been dealt on.
Money Holdings(const Deck& deck);
/// Adds the change of the holdings since the last time to today's earnings.
void SaveEarnings(Deck& deck);
/// Stores the holdings, and today's earnings with them.
void StoreBankroll(Deck& deck);

/// Adds the settled round to the statistics of the visit and to the stored ones.
void RecordRound(Deck& deck);

}  // namespace table
