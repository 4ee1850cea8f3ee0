/*
 * Keeps the books of the player's money and rounds, in the statistics of the visit and in the
 * stored preferences. RecordRound works on a settled round and needs the hands' outcomes and the
 * paid-out cash in place. Saving the money is a separate path: StoreBankroll and SaveEarnings both
 * work from Holdings, and lastSavedCash remembers what has been counted.
 */
#include "table/progress/accounts.h"

#include "services/earnings.h"
#include "services/keys.h"
#include "services/long_preference.h"

namespace table {
namespace {

namespace key = services::key;
using services::AddMoney;

// The visit's count goes up first, because the test for the first round below expects it to be 1
// already.
void RecordRoundCount(Deck& deck) {
    ++deck.statistics.roundCount;
    deck.prefs.AddToInt(key::kTotalTime, platform::RoundToInt(deck.round.roundTime));
    deck.prefs.AddToInt(key::kTotalRound123);
    // The stored count starts at 1, which stands for the first round.
    const bool firstEver = deck.prefs.GetInt(key::kTotalRound) == 1 && deck.statistics.roundCount == 1;
    if (!firstEver) deck.prefs.AddToInt(key::kTotalRound);
}

void RecordMoney(Deck& deck) {
    Statistics& statistics = deck.statistics;
    const Money bet = deck.round.player.bet;
    statistics.bets = AddMoney(statistics.bets, bet);
    // The difference covers the whole round, stakes and payouts together, so it is negative after
    // a loss.
    statistics.earnings.Add(deck.bankroll.cash - deck.bankroll.lastCash);
    statistics.moneyArray.Add(deck.bankroll.cash);
    const Money totalBet = services::GetLong(deck.prefs, key::kTotalBetNew);
    services::SetLong(deck.prefs, key::kTotalBetNew, AddMoney(totalBet, bet));
}

// A split that wins both hands adds 2 to the streak.
void RecordWins(Deck& deck) {
    const Round& round = deck.round;
    int& streak = deck.statistics.winStreak;
    for (const PlayerHand* hand : {&round.player, &round.split}) {
        if (!hand->Won()) continue;
        ++streak;
        deck.prefs.AddToInt(key::kWinCount);
        deck.prefs.AddToInt(key::kTotalWin);
    }
    // Comes after the wins are added, so a split with one hand won and one lost ends the streak at
    // 0. The longest streak is compared after that and never sees the passing value.
    if (round.AnyHand(Result::Lost) || round.AnyHand(Result::Pushed)) streak = 0;
    if (streak > deck.prefs.GetInt(key::kLongestStreak)) deck.prefs.SetInt(key::kLongestStreak, streak);
}

// The lambda raises the visit's counter and the stored one together, which keeps the two in step.
void RecordMoves(Deck& deck) {
    const auto count = [&](bool happened, int& ofVisit, key::Key stored) {
        if (!happened) return;
        ++ofVisit;
        deck.prefs.AddToInt(stored);
    };
    const Round& round = deck.round;
    Statistics& statistics = deck.statistics;
    count(round.player.outcome == Outcome::Natural, statistics.blackjacks, key::kTotalBlackjack);
    count(round.IsSplit(), statistics.splits, key::kTotalSplit);
    count(round.doubledDown, statistics.doubleDowns, key::kTotalDoubledown);
    count(round.player.outcome == Outcome::Surrendered, statistics.surrenders, key::kTotalSurrender);
}

}  // namespace

Money Holdings(const Deck& deck) {
    return AddMoney(deck.bankroll.cash, deck.round.phase == Phase::Betting ? deck.round.player.bet : 0);
}

void SaveEarnings(Deck& deck) {
    const Money holdings = Holdings(deck);
    // The exchange hands out the old value and stores the new one. Holdings that went from 500 to
    // 650 save 150, and a second call straight after saves 0.
    services::SaveEarnings(deck.engine, holdings - std::exchange(deck.bankroll.lastSavedCash, holdings));
}

void StoreBankroll(Deck& deck) {
    SaveEarnings(deck);
    services::SetLong(deck.prefs, key::kChips, Holdings(deck));
}

void RecordRound(Deck& deck) {
    RecordRoundCount(deck);
    RecordMoney(deck);
    RecordWins(deck);
    RecordMoves(deck);
}

}  // namespace table
