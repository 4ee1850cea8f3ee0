#pragma once

#include "table/deck.h"

/// The two answers of the exit screen. Neither clicks.
namespace table {

/// Stores and reports what the player holds, and goes to the menu. A bet that was dealt on is lost.
void LeaveTable(Deck& deck);
void StayAtTable(Deck& deck);

}  // namespace table
