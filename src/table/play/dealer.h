#pragma once

#include "table/deck.h"

/// All that the dealer does by himself.
namespace table {

/// One fixed step: the next opening card or the dealer's next draw when it is due, the showdown when he is
/// done, and a shuffle when the cut card has come.
void AdvanceRound(Deck& deck);
/// One frame of turning the hole card over, once the player has nothing left to decide.
void TurnHoleCard(Deck& deck, float dt);

/// Once insurance is out of the way: the player's turn begins, unless somebody has a blackjack.
void PeekForBlackjack(Deck& deck);
/// The dealer's turn begins, unless no hand is left for him to beat.
void EndPlayerTurn(Deck& deck);

}  // namespace table
