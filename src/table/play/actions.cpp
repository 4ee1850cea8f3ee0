/*
 * Carries out the player's moves: each checks that it is allowed, moves money and cards, sets the
 * dealer's pauses, and then closes the hand if nothing is left to decide. Hit, stand, double,
 * triple and split end a hand through FinishHand, which hands play to the split hand or ends the
 * turn. Surrender settles and ends the round directly, and insurance leads on to the peek for a
 * blackjack. Pauses are written to the deck's cooldowns, which the dealer's steps wait for.
 */
#include "table/play/actions.h"

#include "services/keys.h"
#include "table/play/betting.h"
#include "table/play/dealer.h"
#include "table/play/dealing.h"
#include "table/play/round_end.h"
#include "table/play/settlement.h"
#include "table/progress/accounts.h"

namespace table {
namespace {

// How long the dealer waits after each move, in seconds.
constexpr float kAfterHit = 0.9f;
constexpr float kAfterSplitHandCard = 0.8f;
constexpr float kAfterBust = 0.7f;
constexpr float kAfterStand = 0.25f;
constexpr float kAfterSplitHandStands = 0.75f;
constexpr float kAfterDouble = 0.75f;

constexpr float kHitCooldown = 0.5f;
constexpr float kNotBlackjackSeconds = 3;

// Two cards in the hand in play, so after a split each hand has a first decision of its own.
bool IsFirstDecision(const Deck& deck) {
    return CanAct(deck) && deck.round.ActiveHand().Count() == 2;
}

bool CanMatchBet(const Deck& deck, int times) {
    // The first stake has left the cash already, so tripling a bet of 100 needs another 200 here.
    return deck.bankroll.cash >= times * deck.round.ActiveHand().bet;
}

// Nothing here keeps the cash from going below zero; callers must have passed CanMatchBet for the
// same amount.
void PayExtraStake(Deck& deck, Money amount) {
    deck.bankroll.cash -= amount;
    SaveEarnings(deck);
    deck.sounds.PlayChipSound();
}

bool IsCharlie(const Deck& deck) {
    const Round& round = deck.round;
    // Equality is enough, since the test is made after every hit and the hand closes as soon as it
    // holds.
    return !round.IsSplit() && round.player.Count() == deck.rules.charlieCards && !round.player.IsBusted();
}

/// The hand takes no more cards, and what it has come to by itself is booked: a bust or a Charlie.
void CloseHand(Deck& deck, PlayerHand& hand) {
    hand.finished = true;
    if (!deck.round.IsSplit() && hand.BestHandTotal() == kTwentyOne) deck.pieces.Celebrate21();
    if (hand.IsBusted()) {
        Settle(deck, hand, Outcome::Busted);
        // Replaces the longer pause that the hit or the double has just set.
        if (!deck.round.IsSplit()) deck.cooldowns.deal = kAfterBust;
    } else if (IsCharlie(deck)) {
        Settle(deck, hand, hand.Count() == 5 ? Outcome::FiveCardCharlie : Outcome::SevenCardCharlie);
    }
}

/// The hand in play takes no more cards. Play passes to the split hand, which stands by itself on 21, or
/// to the dealer, unless the round is decided already.
void FinishHand(Deck& deck) {
    CloseHand(deck, deck.round.ActiveHand());
    // Asked for anew, because closing the first hand can bring the split hand into play. If no
    // hand is open, this one is finished and the turn ends.
    PlayerHand& next = deck.round.ActiveHand();
    if (!next.finished && next.BestHandTotal() == kTwentyOne) CloseHand(deck, next);
    if (next.finished) EndPlayerTurn(deck);
}

void TakeHitCard(Deck& deck) {
    const Seat seat = deck.round.ActiveSeat();
    Deal(deck, seat);
    deck.prefs.AddToInt(services::key::kTotalHit);
    deck.cooldowns.hit = kHitCooldown;
    deck.cooldowns.deal = seat == Seat::Split ? kAfterSplitHandCard : kAfterHit;
}

void FinishIfPlayedOut(Deck& deck) {
    // A Charlie ends the hand below 21 as well: where five cards make one, a fifth card for a
    // total of 18 is the last.
    if (deck.round.ActiveHand().BestHandTotal() >= kTwentyOne || IsCharlie(deck)) FinishHand(deck);
}

/// One more card, for the stake `times` over again.
void RaiseAndDraw(Deck& deck, int times) {
    Round& round = deck.round;
    PlayerHand& hand = round.ActiveHand();
    // Paid before the bet grows, as the amount is reckoned from it. Tripling 100 takes 200 and
    // leaves a bet of 300; the other way round, 600 would be taken.
    PayExtraStake(deck, times * hand.bet);
    hand.bet += times * hand.bet;
    round.doubledDown = !round.IsSplit();
    deck.pieces.MatchBet(round.ActiveSeat(), times);
    Deal(deck, round.ActiveSeat());
    deck.cooldowns.deal = kAfterDouble;
    // Whatever the total, the one card was the last.
    FinishHand(deck);
}

void CloseInsurance(Deck& deck) {
    deck.sounds.buttonSound.Play();
    PeekForBlackjack(deck);
    // The peek opens the player's turn unless a blackjack ends it at once, so CanAct tells whether
    // the notice is due.
    if (CanAct(deck)) deck.round.notBlackjackTimer = kNotBlackjackSeconds;
}

}  // namespace

bool CanAct(const Deck& deck) {
    return deck.round.phase == Phase::PlayerTurn;
}

void Hit(Deck& deck) {
    if (!CanAct(deck)) return;
    TakeHitCard(deck);
    FinishIfPlayedOut(deck);
}

void PressHit(Deck& deck) {
    // The cooldown has to run below zero; at exactly 0 the press is still ignored.
    if (!CanAct(deck) || deck.cooldowns.hit >= 0) return;
    TakeHitCard(deck);
    // Stand replaces the pause after a hit with its own, shorter one. It goes through because
    // taking a card leaves the phase as it was.
    if (deck.round.ActiveHand().BestHandTotal() == kTwentyOne) return Stand(deck);
    FinishIfPlayedOut(deck);
}

void Stand(Deck& deck) {
    if (!CanAct(deck)) return;
    deck.sounds.buttonSound.Play();
    // Both pauses are set before FinishHand, which may pass play to the other seat or, through
    // EndRound, set a show pause of its own.
    deck.cooldowns.deal = deck.round.ActiveSeat() == Seat::Split ? kAfterSplitHandStands : kAfterStand;
    deck.cooldowns.show = kAfterStand;
    FinishHand(deck);
}

bool MayDouble(const Deck& deck) {
    if (!IsFirstDecision(deck) || (deck.round.IsSplit() && !deck.rules.doubleDownAfterSplit)) return false;
    const Hand& hand = deck.round.ActiveHand();
    const int total = hand.BestHandTotal();
    // Without the liberal rule the hand must be a hard 9, 10 or 11: 5 and 4 will do, 5 and 3 will
    // not.
    return deck.rules.doubleDownAllowedOnAllCards || (!hand.IsSoft() && total >= 9 && total <= 11);
}

bool CanDouble(const Deck& deck) {
    return MayDouble(deck) && CanMatchBet(deck, 1);
}

bool OffersDouble(const Deck& deck) {
    return deck.round.IsSplit() ? CanDouble(deck) : MayDouble(deck);
}

void DoubleDown(Deck& deck) {
    if (CanDouble(deck)) RaiseAndDraw(deck, 1);
}

bool CanTriple(const Deck& deck) {
    return deck.rules.tripleDownAllowed && !deck.round.IsSplit() && MayDouble(deck) && CanMatchBet(deck, 2);
}

void TripleDown(Deck& deck) {
    if (CanTriple(deck)) RaiseAndDraw(deck, 2);
}

bool MaySplit(const Deck& deck) {
    return CanAct(deck) && !deck.round.IsSplit() && deck.round.player.IsPair();
}

bool CanSplit(const Deck& deck) {
    return MaySplit(deck) && CanMatchBet(deck, 1);
}

void Split(Deck& deck) {
    if (!CanSplit(deck)) return;
    Round& round = deck.round;
    PayExtraStake(deck, round.player.bet);
    round.split.bet = round.player.bet;
    round.split.cards.push_back(round.player.cards.back());
    round.player.cards.pop_back();
    // Must come before the two new cards are laid, so that it reaches just the pair.
    deck.pieces.SplitCards();
    deck.pieces.MatchBet(Seat::Split, 1);

    Deal(deck, Seat::Player);
    Deal(deck, Seat::Split);
    deck.cooldowns.deal = kAfterSplitHandCard;

    // Alone among the rules, this one takes effect as soon as it is changed.
    const bool oneCardEach = round.player.StartsWithAce() && !Rules::Stored(deck.prefs).hitSplitAces;
    // Set ahead of FinishHand, which then finds the second hand finished too and ends the turn.
    // Split aces thus get one card each and no decision.
    round.split.finished = oneCardEach;
    if (oneCardEach || round.player.BestHandTotal() == kTwentyOne) FinishHand(deck);
    // No arrow if both hands were played out by the deal.
    if (CanAct(deck)) deck.pieces.ShowArrow();
}

bool CanSurrender(const Deck& deck) {
    return deck.rules.lateSurrenderAllowed && IsFirstDecision(deck) && !deck.round.IsSplit();
}

void Surrender(Deck& deck) {
    if (!CanSurrender(deck)) return;
    PlayerHand& hand = deck.round.player;
    hand.finished = true;
    deck.sounds.buttonSound.Play();
    deck.pieces.ReturnFromTray(ChipsFor(hand.bet / 2));
    deck.panels.drawerOn = false;
    Settle(deck, hand, Outcome::Surrendered);
    // Goes straight to the round's end, so the dealer draws no cards.
    EndRound(deck);
}

Money InsuranceCost(const Round& round) {
    return round.player.bet / 2;
}

bool CanInsure(const Deck& deck) {
    return deck.round.phase == Phase::Insurance;
}

void BuyInsurance(Deck& deck) {
    if (!CanInsure(deck)) return;
    Round& round = deck.round;
    const Money cost = InsuranceCost(round);
    // No check of the cash here: the opening deal enters the insurance phase only if the cash
    // covers the cost.
    deck.bankroll.cash -= cost;
    deck.sounds.PlayChipCollectSound();
    // A full bet spot leaves out the picture of the chips; the cost is paid all the same.
    if (std::ssize(round.chips) < kMostChipsOnBet) deck.pieces.PlaceInsurance(ChipsFor(cost));
    deck.panels.drawerOn = false;

    // It makes good the whole bet, also an odd one.
    round.insuranceWon = round.dealer.IsTwoCard21();
    // A bet of 25 costs 12 to insure, and a win credits 12 + 25 = 37. The result must be known
    // before the peek below, which chooses the outcome by it.
    if (round.insuranceWon) deck.bankroll.Credit(cost + round.player.bet);
    CloseInsurance(deck);
}

void DeclineInsurance(Deck& deck) {
    if (CanInsure(deck)) CloseInsurance(deck);
}

}  // namespace table
