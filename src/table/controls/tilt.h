#pragma once

#include "table/deck.h"

namespace table {

/// One fixed step. A swing forward goes all in; a swing back takes the bet back, or hits.
void ProcessTilt(Deck& deck);
/// A finger that moves chips shakes the device: for a moment that is no swing.
void IgnoreShake(Deck& deck);

}  // namespace table
