/*
 * Works out what a settled hand must bring back. `PayoutDue` takes the cases in order of
 * precedence, from naturals down to the comparison with the dealer, whose draws must first pass
 * `CheckDealersPlay`. Both count points through `TotalOf`.
 */
#include "monkey/referee.h"

#include <numeric>

#include "monkey/fault.h"

namespace monkey {
namespace {

using services::Money;

struct Total {
    int points = 0;
    bool soft = false;
};

// Counts an ace as 1, then raises one to 11 if the total stays within 21: ace and 6 make a soft
// 17, ace, 6 and 10 a hard 17.
Total TotalOf(const table::Hand& hand, int cards) {
    Total total;
    bool ace = false;
    for (int index = 0; index < cards; ++index) {
        const int rank = static_cast<int>(hand.cards[index].rank);
        total.points += std::min(rank, 10);
        ace |= rank == 1;
    }
    return ace && total.points <= 11 ? Total{total.points + 10, true} : total;
}

int Points(const table::Hand& hand) {
    return TotalOf(hand, hand.Count()).points;
}

// At each length of the hand the dealer must draw exactly if another card follows: 10, 6, 5
// passes, since 16 draws and 21 stands.
void CheckDealersPlay(const table::Rules& rules, const table::Hand& dealer) {
    for (int cards = 2; cards <= dealer.Count(); ++cards) {
        const Total total = TotalOf(dealer, cards);
        const bool mustDraw =
            total.points < 17 || (total.points == 17 && total.soft && rules.dealerHitsSoft17);
        Require(mustDraw == (cards < dealer.Count()), "the dealer has not played by the rules");
    }
}

}  // namespace

Money OpeningBet(const table::Round& round) {
    return std::accumulate(round.chips.begin(), round.chips.end(), Money{0});
}

bool IsBlackjack(const table::Hand& hand) {
    return hand.Count() == 2 && Points(hand) == 21;
}

Money PayoutDue(const table::Rules& rules, const table::Round& round, const table::PlayerHand& hand) {
    const bool alone = round.split.cards.empty();
    if (alone && IsBlackjack(hand)) {
        Require(round.dealer.Count() == 2, "the dealer has drawn against a natural");
        if (IsBlackjack(round.dealer)) return hand.bet;
        // A bet of 15 brings back 37 at 3 to 2, as the division drops the half, and 45 at 2 to 1.
        return 2 * hand.bet + (rules.blackjackPays2To1 ? hand.bet : hand.bet / 2);
    }
    if (IsBlackjack(round.dealer) || Points(hand) > 21) return 0;
    if (hand.outcome == table::Outcome::Surrendered) {
        Require(rules.lateSurrenderAllowed && alone && hand.Count() == 2, "a surrender against the rules");
        return hand.bet / 2;
    }
    if (alone && hand.Count() == rules.charlieCards) return 2 * hand.bet;

    CheckDealersPlay(rules, round.dealer);
    const int dealer = Points(round.dealer);
    if (dealer > 21 || Points(hand) > dealer) return 2 * hand.bet;
    return Points(hand) == dealer ? hand.bet : 0;
}

}  // namespace monkey
