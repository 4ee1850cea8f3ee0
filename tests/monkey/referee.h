#pragma once

#include "table/state/round.h"
#include "table/state/rules.h"

/// The rules of blackjack once more, from the cards alone and sharing no arithmetic with the table.
namespace monkey {

/// The chips that were put on the bet before the deal.
services::Money OpeningBet(const table::Round& round);

/// What must come back for a hand that has just been settled, its stake included. Throws a `Fault` if the
/// hand may not be settled yet.
services::Money PayoutDue(const table::Rules& rules, const table::Round& round,
                          const table::PlayerHand& hand);

bool IsBlackjack(const table::Hand& hand);

}  // namespace monkey
