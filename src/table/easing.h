#pragma once

#include "table/deck.h"

namespace table {

/// One frame: moves all that the screen fades, zooms, slides and counts towards what the state calls for,
/// except what `EaseSteadily` moves.
void EaseDisplay(Deck& deck, float dt);
/// The same for what keeps the pace of real time whatever the game's speed: the curtain over the table and
/// the exit screen.
void EaseSteadily(Deck& deck, float dt);

}  // namespace table
