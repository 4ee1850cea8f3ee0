#include "table/play/dealer.h"

#include "table/play/actions.h"
#include "table/play/dealing.h"
#include "table/play/round_end.h"
#include "table/play/settlement.h"

namespace table {
namespace {

// The dealer's pauses, in seconds.
constexpr float kBetweenOpeningCards = 0.33f;
constexpr float kAfterOwnCard = 0.7f;
constexpr float kAfterTurning = 0.5f;
/// He reaches for the hole card this long before a pause is over.
constexpr float kReachTime = 0.1f;
constexpr float kTurnDegreesPerSecond = 500;

constexpr int kStandsOn = 17;

void EndOpeningDeal(Deck& deck) {
    Round& round = deck.round;
    deck.cooldowns.deal = kAfterOwnCard;
    if (round.dealer.StartsWithAce() && deck.bankroll.cash >= InsuranceCost(round)) {
        round.phase = Phase::Insurance;
    } else {
        PeekForBlackjack(deck);
    }
}

/// Player, dealer, player, and the dealer's hole card.
void DealOpeningCard(Deck& deck) {
    Round& round = deck.round;
    Deal(deck, round.player.Count() > round.dealer.Count() ? Seat::Dealer : Seat::Player);
    deck.cooldowns.deal = kBetweenOpeningCards;
    if (round.dealer.Count() == 2) return EndOpeningDeal(deck);
    if (round.HasNatural() && !round.dealer.StartsWithAce()) deck.pieces.Celebrate21();
}

bool DealerMustDraw(const Deck& deck) {
    if (deck.round.HasNatural()) return false;
    const Hand& dealer = deck.round.dealer;
    const int total = dealer.BestHandTotal();
    return total < kStandsOn || (total == kStandsOn && dealer.IsSoft() && deck.rules.dealerHitsSoft17);
}

/// He draws only once his hole card lies open, and then one card at a time.
void DrawForDealer(Deck& deck) {
    if (!deck.round.hole.LiesOpen() || deck.cooldowns.deal > 0 || !DealerMustDraw(deck)) return;
    Deal(deck, Seat::Dealer);
    deck.cooldowns.deal = kAfterOwnCard;
}

/// Once the dealer's total stands. A round without a split waits besides until the hole card shows its face,
/// half-way through its turn, so that the pauses of its round end run from the moment the player sees the
/// dealer's total. A split round is settled without waiting, even before the card begins to turn, and its
/// pauses run while it turns. Either way the banners wait until the card lies open.
bool MaySettle(const Deck& deck) {
    const Round& round = deck.round;
    return !DealerMustDraw(deck) && (round.IsSplit() || !round.hole.IsClosed());
}

void PlayDealer(Deck& deck) {
    DrawForDealer(deck);
    if (!MaySettle(deck)) return;
    Showdown(deck);
    EndRound(deck);
}

bool HoleCardIsDue(const Deck& deck) {
    const Round& round = deck.round;
    return round.dealer.Count() >= 2 && round.phase >= Phase::DealerTurn && round.phase != Phase::Clearing &&
           deck.cooldowns.deal < kReachTime;
}

}  // namespace

void AdvanceRound(Deck& deck) {
    if (deck.round.phase == Phase::Dealing && deck.cooldowns.deal <= 0) DealOpeningCard(deck);
    if (deck.round.phase == Phase::DealerTurn) PlayDealer(deck);
    if (deck.shoe.AtCutCard()) ReshuffleShoe(deck);
}

void TurnHoleCard(Deck& deck, float dt) {
    HoleCard& hole = deck.round.hole;
    if (hole.LiesOpen() || (!hole.IsTouched() && !HoleCardIsDue(deck))) return;
    const bool wasClosed = hole.IsClosed();
    hole.angle = std::min(hole.angle + kTurnDegreesPerSecond * dt, HoleCard::kFaceUp);
    deck.cooldowns.deal = std::max(deck.cooldowns.deal, kAfterTurning);
    if (!wasClosed || hole.IsClosed()) return;

    deck.shoe.CountShown(deck.round.dealer.cards[1]);
    deck.sounds.soundFlip.Play();
    deck.zooms.dealerTotalScale = Zooms::kPop;
}

void PeekForBlackjack(Deck& deck) {
    Round& round = deck.round;
    round.player.finished = round.HasNatural() || round.dealer.IsTwoCard21();
    if (round.HasNatural()) {
        // Against any other up card it was celebrated as it came.
        if (round.dealer.StartsWithAce()) deck.pieces.Celebrate21();
    } else if (round.dealer.IsTwoCard21()) {
        Settle(deck, round.player, round.insuranceWon ? Outcome::InsurancePaid : Outcome::DealerBlackjack);
    }
    round.phase = Phase::PlayerTurn;
    if (round.player.finished) EndPlayerTurn(deck);
}

void EndPlayerTurn(Deck& deck) {
    Round& round = deck.round;
    deck.pieces.HideArrow();
    const bool undecided =
        round.player.outcome == Outcome::None || (round.IsSplit() && round.split.outcome == Outcome::None);
    if (!undecided) return EndRound(deck);
    round.phase = Phase::DealerTurn;
}

}  // namespace table
