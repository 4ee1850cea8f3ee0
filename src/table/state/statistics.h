#pragma once

#include <algorithm>
#include <array>

#include "services/money.h"

namespace table {

/// One amount for each of the last rounds, the oldest first.
struct Graph {
    static constexpr int kRounds = 7;

    std::array<services::Money, kRounds> amounts{};

    void Add(services::Money amount) {
        std::shift_left(amounts.begin(), amounts.end(), 1);
        amounts.back() = amount;
    }
};

/// Of this visit to the table.
struct Statistics {
    int roundCount = 0;
    int winCount = 0;  ///< Hands, as is `loseCount`.
    int loseCount = 0;
    int winStreak = 0;
    int blackjacks = 0;
    int splits = 0;
    int doubleDowns = 0;
    int surrenders = 0;
    services::Money bets = 0;

    Graph earnings;    ///< What each round won or lost.
    Graph moneyArray;  ///< The bankroll after each.

    /// The divisor of the ratios, which is never 0.
    int Rounds() const { return std::max(roundCount, 1); }
    /// Puts the bankroll of the moment into the newest place.
    void GetGraphReady(services::Money cash) { moneyArray.amounts.back() = cash; }
};

}  // namespace table
