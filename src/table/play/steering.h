#pragma once

#include "table/deck.h"

/// A new player's first rounds lean their way. Cards only ever change places, and only within the first 52.
namespace table {

/// In the first two rounds ever, and in the round after the invitation to go all in.
bool IsSteering(const Deck& deck);
/// Brings forward a high card for the player's main hand, and for the dealer a low one or one that busts him.
void SteerNextCard(Shoe& shoe, Seat seat, const Hand& dealer);

}  // namespace table
