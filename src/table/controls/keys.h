#pragma once

#include "table/deck.h"

namespace table {

/// One frame. The back key closes what is open, or else asks whether to leave; the menu key works the drawer.
void ProcessKeys(Deck& deck);

}  // namespace table
