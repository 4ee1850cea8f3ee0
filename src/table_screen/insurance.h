#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The question, its two answers and the cost.
void DrawInsurancePrompt(const View& view);
/// After the answer: the dealer has looked, and the round goes on.
void DrawNotBlackjack(const View& view);

}  // namespace table_screen
