#pragma once

#include "services/money.h"

namespace table {

using services::Money;

inline constexpr Money kBetCap = 10'000'000'000;

struct Bankroll {
    explicit Bankroll(Money stored)
        : cash(stored), initialCash(stored), lastCash(stored), lastSavedCash(stored), viewCash(stored) {}

    Money cash;           ///< What is not on the table; never below 0.
    Money initialCash;    ///< When the visit began.
    Money lastCash;       ///< After the last round.
    Money lastSavedCash;  ///< When the day's earnings were last brought up to date.
    Money viewCash;       ///< As the top bar shows it, counting towards `cash`.
    Money lastBet = 0;
    bool bankrupt = false;

    void Credit(Money amount) { cash = services::AddMoney(cash, amount); }
};

/// Whether a rewarded video can be offered.
struct Connection {
    bool internetAvailable = false;  ///< At any time during this visit.
    bool videoAvailable = false;
    float counter = 0;  ///< Seconds since the last check.

    bool OffersVideo() const { return internetAvailable && videoAvailable; }
};

}  // namespace table
