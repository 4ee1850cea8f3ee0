#pragma once

#include "table/deck.h"

namespace bench {

/// Makes the move that the game's own strategy chart shows for the hand in play. Insurance is declined.
void PlayBasicStrategy(table::Deck& deck);

}  // namespace bench
