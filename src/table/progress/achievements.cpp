/*
 * Tests a fixed table of conditions against the round, the visit and the stored counters, and
 * reports those that hold. The win streak and the win counts must already include the round, so
 * the round has to be recorded first. Nothing here remembers earlier reports: a condition that
 * still holds is reported again at the next call.
 */
#include "table/progress/achievements.h"

#include "services/keys.h"

namespace table {
namespace {

namespace key = services::key;

// Seven cards count even when the hand is busted, six only when it is not.
bool IsLongHand(const Hand& hand) {
    return hand.Count() >= 7 || (hand.Count() == 6 && !hand.IsBusted());
}

bool WonLow(const PlayerHand& hand) {
    return hand.Won() && hand.BestHandTotal() <= 15;
}

}  // namespace

void ReportAchievements(Deck& deck) {
    // Nothing is queued for later. Totals such as the win count are caught by a later call, but
    // what depends on this round alone is not.
    if (!deck.engine.gameServices.IsSignedIn() || !deck.engine.device.IsOnline()) return;
    const Round& round = deck.round;
    const PlayerHand& player = round.player;
    const bool has21 = player.BestHandTotal() == kTwentyOne;
    const int streak = deck.statistics.winStreak;
    const int wins = deck.prefs.GetInt(key::kWinCount);
    const Money cash = deck.bankroll.cash;
    const double seconds = deck.engine.time.sinceSceneLoad;

    // The counts use a strict comparison, so "50_wins" needs the 51st win, while the streaks
    // include their limit. Dividing the cash by 5 avoids an overflow: from 1000, 4999 / 5 = 999
    // fails and 5000 passes. The test for a natural stands before the card indices, so an empty
    // hand is never indexed.
    const std::pair<std::string_view, bool> achievements[] = {
        {"win", round.AnyHand(Result::Won)},
        {"5_card_twentyone", player.Count() == 5 && has21},
        {"6_cards", IsLongHand(player) || IsLongHand(round.split)},
        {"split_and_win", player.Won() && round.split.Won()},
        {"doubledown_twentyone", round.doubledDown && has21},
        {"insurance_win", round.insuranceWon},
        {"win_with_less_than_15", WonLow(player) || WonLow(round.split)},
        {"3_round_win_streak", streak >= 3},
        {"5_round_win_streak", streak >= 5},
        {"50_wins", wins > 50},
        {"100_wins", wins > 100},
        {"250_wins", wins > 250},
        {"5x_money_in_1_minute", seconds < 75 && cash / 5 >= deck.bankroll.initialCash},
        {"same_suit_blackjack",
         player.outcome == Outcome::Natural && player.cards[0].suit == player.cards[1].suit},
        {"surrender", player.outcome == Outcome::Surrendered},
        {"level_cap", deck.levels.AtCap()},
        {"100_000_dollars", cash > 100'000},
        {"10_000_dollars", cash > 10'000},
        {"1_000_dollars", cash > 1'000},
        {"root", seconds > 1200},
        {"master_of_blackjack", deck.prefs.GetInt(key::kTotalBlackjack) > 20},
    };
    for (const auto& [id, earned] : achievements) {
        if (earned) deck.data.ReportAchievement(id);
    }
    deck.data.ReportScore("level", deck.prefs.GetInt(key::kHighestLevel));
}

}  // namespace table
