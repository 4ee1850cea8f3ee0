#pragma once

#include "table/deck.h"

namespace table {

/// One frame: moves all that the screen fades, zooms, slides and counts towards what the state calls for.
void EaseDisplay(Deck& deck, float dt);

}  // namespace table
