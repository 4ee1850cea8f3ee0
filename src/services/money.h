#pragma once

#include <cstdint>

namespace services {

using Money = std::int64_t;

/// Every bonus is multiplied by this.
inline constexpr int kContributorFactor = 10;
/// The base of the bonus for a watched video, in the menu and at the table.
inline constexpr Money kVideoBonus = 500;

// These stop at the ends of the range instead of wrapping round.
Money AddMoney(Money amount, Money more);
Money SubtractMoney(Money amount, Money less);
Money MultiplyMoney(Money amount, Money factor);
/// Cuts the fraction off.
Money ToMoney(double amount);
int ToInt(Money amount);

/// What a bonus of `base` pays; never less than nothing.
Money BonusPayout(Money base, int level, int gameCount);

}  // namespace services
