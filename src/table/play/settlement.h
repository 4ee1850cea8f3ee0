#pragma once

#include "table/deck.h"

namespace table {

/// Gives a hand its outcome, and pays the player what that is worth.
void Settle(Deck& deck, PlayerHand& hand, Outcome outcome);
/// Settles the hands that are still open against the dealer's finished hand.
void Showdown(Deck& deck);

}  // namespace table
