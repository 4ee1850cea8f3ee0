/*
 * Does money arithmetic with overflow checks and, where a result does not fit, picks the end of
 * the range from the signs of the operands.
 */
#include "services/money.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace services {
namespace {

constexpr Money kMost = std::numeric_limits<Money>::max();
constexpr Money kLeast = std::numeric_limits<Money>::min();

}  // namespace

Money AddMoney(Money amount, Money more) {
    Money sum = 0;
    // A sum overflows only if both terms have the same sign, so the sign of one tells which end
    // was passed.
    if (__builtin_add_overflow(amount, more, &sum)) return more > 0 ? kMost : kLeast;
    return sum;
}

Money SubtractMoney(Money amount, Money less) {
    Money difference = 0;
    if (__builtin_sub_overflow(amount, less, &difference)) return less < 0 ? kMost : kLeast;
    return difference;
}

Money MultiplyMoney(Money amount, Money factor) {
    Money product = 0;
    if (__builtin_mul_overflow(amount, factor, &product))
        return (amount < 0) == (factor < 0) ? kMost : kLeast;
    return product;
}

Money ToMoney(double amount) {
    if (std::isnan(amount)) return 0;
    // As a double, kMost rounds up to 2 to the power of 63, which Money cannot hold. The test with
    // >= keeps that value from the cast, which would be undefined.
    if (amount >= static_cast<double>(kMost)) return kMost;
    return amount <= static_cast<double>(kLeast) ? kLeast : static_cast<Money>(amount);
}

int ToInt(Money amount) {
    return static_cast<int>(std::clamp<Money>(amount, INT_MIN, INT_MAX));
}

Money BonusPayout(Money base, int level, int gameCount) {
    const Money factor = MultiplyMoney(Money{level} * kContributorFactor, gameCount);
    // A base of 500 at level 3 with 4 games has the factor 3 * 10 * 4 = 120 and pays 60,000.
    // Testing base and factor separately keeps two negatives from multiplying into a gain.
    return base > 0 && factor > 0 ? MultiplyMoney(base, factor) : 0;
}

}  // namespace services
