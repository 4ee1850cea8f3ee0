/*
 * Turns hands into outcomes and money. Showdown compares the open hands with the dealer's and
 * passes each result to Settle, which pays the bankroll and counts wins and losses. A stored
 * outcome marks a hand as done, so Showdown does not pay it twice.
 */
#include "table/play/settlement.h"

namespace table {
namespace {

// The player's own bust is not tested here, so a busted hand must already have its outcome. The
// dealer's bust has to be ruled out before the totals are compared.
Outcome AgainstDealer(const Round& round, const Hand& hand) {
    if (round.HasNatural()) return round.dealer.IsTwoCard21() ? Outcome::Push : Outcome::Natural;
    if (round.dealer.IsBusted()) return Outcome::DealerBusted;
    const int lead = hand.BestHandTotal() - round.dealer.BestHandTotal();
    if (lead == 0) return Outcome::Push;
    return lead > 0 ? Outcome::Won : Outcome::Lost;
}

/// What comes back to the bankroll, the stake included. Half a chip stays with the house.
Money Payout(const Rules& rules, Money bet, Outcome outcome) {
    // A natural on a bet of 15 returns 45 at 2 to 1, otherwise 75 / 2 = 37.
    if (outcome == Outcome::Natural) return rules.blackjackPays2To1 ? 3 * bet : bet * 5 / 2;
    if (outcome == Outcome::Surrendered) return bet / 2;
    if (outcome == Outcome::Push) return bet;
    return ResultOf(outcome) == Result::Won ? 2 * bet : 0;
}

void ReportAllInWin(Deck& deck) {
    deck.data.ReportAchievement("double_or_nothing");
    deck.data.SendEvent("Table Event", "All In (Win)", "Hand");
}

}  // namespace

void Settle(Deck& deck, PlayerHand& hand, Outcome outcome) {
    const Money payout = Payout(deck.rules, hand.bet, outcome);
    hand.outcome = outcome;
    // The prize is the gain without the stake: a won bet of 10 pays 20 and shows 10, while a push
    // or a loss gives 0.
    hand.prize = std::max<Money>(payout - hand.bet, 0);
    deck.bankroll.Credit(payout);
    if (hand.GetResult() == Result::Won) ++deck.statistics.winCount;
    if (hand.GetResult() == Result::Lost) ++deck.statistics.loseCount;
}

void Showdown(Deck& deck) {
    Round& round = deck.round;
    // Read before the hands are settled, because a payout would hide that the whole bankroll was
    // staked.
    const bool nothingLeft = deck.bankroll.cash == 0;
    for (PlayerHand* hand : {&round.player, &round.split}) {
        if (hand->cards.empty() || hand->outcome != Outcome::None) continue;
        Settle(deck, *hand, AgainstDealer(round, *hand));
    }
    if (round.player.outcome == Outcome::Natural) deck.data.ReportAchievement("blackjack");
    if (nothingLeft && round.player.Won() && !round.IsSplit()) ReportAllInWin(deck);
}

}  // namespace table
