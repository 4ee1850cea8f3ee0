/*
 * Builds the bet out of chips and takes it apart again while the round is in its betting phase.
 * Every chip passes through Stake or Unstake, which move its value between cash and bet and keep
 * the round's chip list in step with the chips on the felt. Single chips, all-in and rebet differ
 * in how they choose the values, and ConfirmBet closes the phase and lets the deal begin.
 */
#include "table/play/betting.h"

#include <algorithm>

#include "services/earnings.h"
#include "services/keys.h"
#include "table/progress/accounts.h"

namespace table {
namespace {

using services::kChipDenominations;

/// Beyond this many chips on the bet the rack is put away.
constexpr int kMostChipsFromRack = 30;
/// Up to this chip, the rack follows the bankroll whatever the cap.
constexpr Money kLargestUncappedChip = 10'000;
/// Two quick taps on the bet are not a double tap.
constexpr float kRebetPause = 0.8f;

bool IsBetting(const Deck& deck) {
    return deck.round.phase == Phase::Betting;
}

bool RackIsOut(const Deck& deck) {
    return IsBetting(deck) && std::ssize(deck.round.chips) < kMostChipsFromRack &&
           deck.round.player.bet < kBetCap;
}

// Cash and bet together stay the same. Callers must have checked that the cash covers the value.
void Stake(Deck& deck, Money value, platform::Vec2 from) {
    deck.bankroll.cash -= value;
    deck.round.player.bet += value;
    deck.round.chips.push_back(value);
    deck.pieces.AddToBet(value, from);
    deck.zooms.betScale = Zooms::kPop;
}

/// What finds no room on the bet stays in the bankroll.
void ChipPlacement(Deck& deck, Money amount) {
    for (const Money value : ChipsFor(amount)) {
        // Chips are paid for one at a time, so stopping here costs nothing for those not placed.
        if (std::ssize(deck.round.chips) >= kMostChipsOnBet) return;
        Stake(deck, value, deck.pieces.BelowRack(value));
        deck.panels.drawerOn = false;
    }
}

// Undoes the latest Stake. There must be a chip on the bet, since back() needs one.
void Unstake(Deck& deck) {
    const Money value = deck.round.chips.back();
    deck.round.chips.pop_back();
    deck.round.player.bet -= value;
    deck.bankroll.Credit(value);
    deck.pieces.RetrieveTopChip();
}

}  // namespace

std::span<const Money> ChipWindow(const Deck& deck) {
    if (!RackIsOut(deck)) return {};
    const Money cash = deck.bankroll.cash;
    // A chip above the uncapped limit must also fit under the cap beside the present bet, unless
    // it equals the whole cash.
    const auto reaches = [&](Money chip) {
        return cash >= chip &&
               (chip <= kLargestUncappedChip || cash == chip || deck.round.player.bet + chip <= kBetCap);
    };
    // Stops at the first chip out of reach, which relies on the denominations being in ascending
    // order.
    const auto end = std::ranges::find_if_not(kChipDenominations, reaches);
    // The highest chips in reach, six at most: if nine are in reach, the fourth to the ninth. If
    // none is, the span is empty.
    return {end - std::min<std::ptrdiff_t>(end - kChipDenominations.begin(), kRackSlots), end};
}

int ViewedChips(Money cash) {
    // The first chip dearer than the cash has as many before it as the cash affords. Cash of 0
    // gives 0, which the clamp raises to 1.
    const auto affordable = std::ranges::upper_bound(kChipDenominations, cash) - kChipDenominations.begin();
    return std::clamp(static_cast<int>(affordable), 1, kRackSlots);
}

std::vector<Money> ChipsFor(Money amount) {
    std::vector<Money> chips;
    while (amount > 0) {
        // The largest chip not above the rest: with chips of 1, 5 and 25, an amount of 37 would
        // give 25, 5, 5, 1, 1. A rest smaller than the lowest chip must not occur, or prev would
        // step before the table. An amount of 0 yields no chips.
        chips.push_back(*std::prev(std::ranges::upper_bound(kChipDenominations, amount)));
        amount -= chips.back();
    }
    return chips;
}

bool CanPlaceChip(const Deck& deck, Money value) {
    return RackIsOut(deck) && value <= deck.bankroll.cash && value <= kBetCap - deck.round.player.bet;
}

void PlaceChip(Deck& deck, Money value, platform::Vec2 from) {
    if (!CanPlaceChip(deck, value)) return;
    Stake(deck, value, from);
    deck.sounds.PlayChipSound();
}

bool CanGoAllIn(const Deck& deck) {
    return IsBetting(deck) && deck.bankroll.cash > 0 && deck.round.player.bet < kBetCap;
}

void GoAllIn(Deck& deck) {
    if (!CanGoAllIn(deck)) return;
    deck.sounds.PlayChipCollectSound();
    // The lesser of the room under the cap and the cash, so neither limit can be overrun.
    ChipPlacement(deck, std::min(kBetCap - deck.round.player.bet, deck.bankroll.cash));
}

bool CanRebet(const Deck& deck) {
    const Bankroll& bankroll = deck.bankroll;
    return IsBetting(deck) && deck.round.chips.empty() && bankroll.lastBet > 0 &&
           bankroll.cash >= bankroll.lastBet && deck.cooldowns.rebet <= 0;
}

void Rebet(Deck& deck) {
    if (!CanRebet(deck)) return;
    if (deck.hints.showRebet && !deck.hints.showBetting) deck.prefs.SetInt(services::key::kRebetShown, 1);
    // Both takes of the sound, one over the other.
    deck.sounds.PlayChipCollectSound();
    deck.sounds.PlayChipCollectSound();
    ChipPlacement(deck, deck.bankroll.lastBet);
}

bool HasOpenBet(const Deck& deck) {
    return IsBetting(deck) && !deck.round.chips.empty();
}

void TakeBackChip(Deck& deck) {
    if (!HasOpenBet(deck)) return;
    Unstake(deck);
    deck.sounds.PlayChipSound();
    deck.hints.showRetrieve = false;
    deck.cooldowns.rebet = kRebetPause;
}

void TakeBackBet(Deck& deck) {
    if (!HasOpenBet(deck)) return;
    while (!deck.round.chips.empty()) Unstake(deck);
    deck.sounds.PlayChipCollectSound();
}

void ConfirmBet(Deck& deck) {
    if (!HasOpenBet(deck)) return;
    Round& round = deck.round;
    // From here on HasOpenBet is false: a second press does nothing, and no chip can be taken
    // back.
    round.phase = Phase::Dealing;
    // The stakes left the cash as they were placed, so 0 means that everything is on the bet.
    round.allIn = deck.bankroll.cash == 0;
    if (round.allIn) {
        deck.data.SendEvent("Table Event", "All In (Bet)", "Hand", round.player.bet);
        deck.data.ReportAchievement("all_in");
    }
    deck.bankroll.lastBet = round.player.bet;
    StoreBankroll(deck);
    services::SendInfo(deck.data);
}

}  // namespace table
