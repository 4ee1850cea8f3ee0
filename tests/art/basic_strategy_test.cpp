/*
 * Checks the strategy chart against the same strategy written a second time as plain rules. Three
 * rule functions give the move for a hard total, a soft total or a pair, and the test walks
 * through the hands, finds the chart row that covers each and compares it with the rule for up
 * cards 2 to ace. An ace counts as 11 throughout.
 */
#include "art/interface/basic_strategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace art {
namespace {

constexpr int kAce = 11;

bool Within(int value, int low, int high) {
    return low <= value && value <= high;
}

// Basic strategy as players recite it, rule by rule.

Move HardMove(int total, int up) {
    // Surrender has to come first: 16 against 10 would otherwise fall through to a hit.
    if ((total == 16 && up >= 9) || (total == 15 && up == 10)) return Move::kSurrender;
    if ((total == 9 && Within(up, 3, 6)) || (total == 10 && up <= 9) || (total == 11 && up <= 10))
        return Move::kDouble;
    if ((total == 12 && Within(up, 4, 6)) || (Within(total, 13, 16) && up <= 6) || total >= 17)
        return Move::kStand;
    return Move::kHit;
}

Move SoftMove(int total, int up) {
    if (Within(total, 13, 14) && Within(up, 5, 6)) return Move::kDouble;
    if (Within(total, 15, 16) && Within(up, 4, 6)) return Move::kDouble;
    if (Within(total, 17, 18) && Within(up, 3, 6)) return Move::kDouble;
    // What is left of soft 18 hits: against 9, 10 and ace.
    if ((total == 18 && (up == 2 || up == 7 || up == 8)) || total >= 19) return Move::kStand;
    return Move::kHit;
}

Move PairMove(int card, int up) {
    const bool split = card == kAce || card == 8 || (card == 9 && (up <= 6 || up == 8 || up == 9)) ||
                       ((card == 2 || card == 3 || card == 7) && up <= 7) || (card == 6 && up <= 6) ||
                       (card == 4 && Within(up, 5, 6));
    // A pair that isn't split plays as its hard total: two fives are a 10 and double against 9,
    // two nines stand against 7 as 18. Aces always split, so 22 is never looked up.
    return split ? Move::kSplit : HardMove(2 * card, up);
}

std::string CardName(int card) {
    return card == kAce ? "A" : std::to_string(card);
}

void ExpectRow(std::span<const StrategyRow> rows, const std::string& hand, Move (*rule)(int, int),
               int value) {
    const auto row = std::ranges::find(rows, hand, &StrategyRow::hand);
    ASSERT_NE(row, rows.end()) << hand;
    ASSERT_EQ(row->moves.size(), std::size(kUpCards)) << hand;
    for (int up = 2; up <= kAce; ++up) {
        // The column is found by the card's name, so the chart may order its up cards freely.
        const auto column = std::ranges::find(kUpCards, CardName(up)) - std::begin(kUpCards);
        EXPECT_EQ(row->Against(column), rule(value, up)) << hand << " against " << CardName(up);
    }
}

TEST(BasicStrategy, TheChartHasTheRightMoveForEveryHandAndUpCard) {
    // Several totals may share a row: 5 to 8 are each checked against "5-8", and 17 to 21 against
    // "17+".
    for (int total = 5; total <= 21; ++total) {
        ExpectRow(HardTotalRows(),
                  total <= 8    ? "5-8"
                  : total >= 17 ? "17+"
                                : std::to_string(total),
                  HardMove, total);
    }
    for (int card = 2; card <= 10; ++card) {
        // The value passed is the soft total, so A,2 is 13, and 8, 9 and 10 share a row as 19 to
        // 21.
        ExpectRow(SoftTotalRows(), card >= 8 ? "A,8+" : "A," + CardName(card), SoftMove, kAce + card);
    }
    for (int card = 2; card <= kAce; ++card) {
        ExpectRow(PairRows(), CardName(card) + "," + CardName(card), PairMove, card);
    }
}

}  // namespace
}  // namespace art
