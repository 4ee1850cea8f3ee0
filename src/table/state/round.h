#pragma once

#include <vector>

#include "services/money.h"
#include "table/state/hand.h"

namespace table {

using services::Money;

/// A round goes through these in order, though it may skip some.
enum class Phase {
    Betting,
    Dealing,     ///< The four opening cards.
    Insurance,   ///< The dealer shows an ace and waits for an answer.
    PlayerTurn,  ///< After a split: the main hand, then the split hand.
    DealerTurn,
    Settled,    ///< All is paid and booked, and the result is given time to show.
    Clearable,  ///< A tap or the countdown clears the table.
    Clearing,
};

enum class Seat { Dealer, Player, Split };

enum class Outcome {
    None,
    Busted,
    Lost,
    DealerBlackjack,
    InsurancePaid,  ///< Lost to the dealer's blackjack, but insured.
    Surrendered,
    Push,
    Won,
    DealerBusted,
    Natural,
    FiveCardCharlie,
    SevenCardCharlie,
};

enum class Result { None, Lost, Pushed, Won };

constexpr Result ResultOf(Outcome outcome) {
    if (outcome == Outcome::None) return Result::None;
    if (outcome == Outcome::Push) return Result::Pushed;
    return outcome < Outcome::Push ? Result::Lost : Result::Won;
}

struct PlayerHand : Hand {
    Money bet = 0;
    bool finished = false;  ///< It takes no further card.
    Outcome outcome = Outcome::None;
    Money prize = 0;  ///< What it won beyond its stake.

    Result GetResult() const { return ResultOf(outcome); }
    bool Won() const { return GetResult() == Result::Won; }
};

/// The dealer's second card, as it is turned over.
struct HoleCard {
    static constexpr float kEdgeOn = 90;
    static constexpr float kFaceUp = 180;

    float angle = 0;

    bool IsTouched() const { return angle > 0; }
    bool IsClosed() const { return angle < kEdgeOn; }
    bool LiesOpen() const { return angle >= kFaceUp; }
};

/// All that lasts from one clearing of the table to the next, when it is replaced by a new one.
struct Round {
    Phase phase = Phase::Betting;
    Hand dealer;
    HoleCard hole;
    PlayerHand player;
    PlayerHand split;
    /// The values of the chips on the bet, in the order in which they were placed.
    std::vector<Money> chips;

    /// Nothing was dealt: the restart bonus of a bankrupt player is booked as a round of its own.
    bool restart = false;
    bool allIn = false;
    bool doubledDown = false;  ///< Or tripled, but not after a split.
    bool insuranceWon = false;
    bool donePlayingSound = false;

    float roundTime = 0;  ///< Seconds since the table was cleared.
    float notBlackjackTimer = 0;
    float flushCountdown = 0;

    bool IsSplit() const { return !split.cards.empty(); }
    bool IsOver() const { return phase >= Phase::Settled; }
    bool HasNatural() const { return !IsSplit() && player.IsTwoCard21(); }
    bool AnyHand(Result result) const { return player.GetResult() == result || split.GetResult() == result; }

    /// The hand that the player's next move is for.
    Seat ActiveSeat() const { return IsSplit() && player.finished ? Seat::Split : Seat::Player; }
    PlayerHand& ActiveHand() { return ActiveSeat() == Seat::Split ? split : player; }
    const PlayerHand& ActiveHand() const { return PlayerAt(ActiveSeat()); }
    const PlayerHand& PlayerAt(Seat seat) const { return seat == Seat::Split ? split : player; }
    Hand& At(Seat seat) { return seat == Seat::Dealer ? dealer : seat == Seat::Split ? split : player; }
    const Hand& At(Seat seat) const { return seat == Seat::Dealer ? dealer : PlayerAt(seat); }

    /// As far as the player can see it. The dealer must have a card.
    int DealerHandViewableTotal() const {
        return hole.IsClosed() ? services::GetValue(dealer.cards.front().rank) : dealer.BestHandTotal();
    }
    /// The notice that follows an offer of insurance.
    bool ShowsNotBlackjack() const { return notBlackjackTimer > 0 && !IsOver(); }
};

/// The pauses that let the player follow the game, in seconds. Each is over when it is below 0.
struct Cooldowns {
    float deal = 0;   ///< Before the dealer's next move.
    float show = 0;   ///< Before the outcome shows and winnings count up.
    float hit = 0;    ///< Before the hit button acts again. It runs twice as fast.
    float rebet = 0;  ///< Before a double tap repeats the bet.

    void RunDown(float dt) {
        deal -= dt;
        show -= dt;
        hit -= 2 * dt;
        rebet -= dt;
    }
};

}  // namespace table
