#pragma once

#include "table/deck.h"

namespace table {

/// Gives the shoe's next card to a hand, after a shuffle if the cut card has come. Whose turn it is, is the
/// caller's business.
void Deal(Deck& deck, Seat seat);
/// The cards on the table stay, and the round goes on after a pause.
void ReshuffleShoe(Deck& deck);

}  // namespace table
