#pragma once

#include "table/deck.h"

namespace table {

/// One frame of all that a finger does besides pressing buttons.
void ProcessTouch(Deck& deck, float dt);

/// The square over the chips of the bet, in GUI pixels: a tap takes one back, a hold all.
platform::Rect BetSquare(const platform::Screen& screen);

}  // namespace table
