#pragma once

#include <span>

#include "table/deck.h"

/// Building the bet. An operation whose `Can...` is false does nothing.
namespace table {

inline constexpr int kRackSlots = 6;

/// The chips that the rack offers, ascending: six, or fewer to a small bankroll, or none.
std::span<const Money> ChipWindow(const Deck& deck);
/// How many of the six lowest chips the bankroll affords, and at least 1.
int ViewedChips(Money cash);
/// The chips that make up an amount, the largest first.
std::vector<Money> ChipsFor(Money amount);

bool CanPlaceChip(const Deck& deck, Money value);
/// The chip is thrown from the world point `from`.
void PlaceChip(Deck& deck, Money value, platform::Vec2 from);

bool CanGoAllIn(const Deck& deck);
/// As far as the cap and the room for chips allow.
void GoAllIn(Deck& deck);

bool CanRebet(const Deck& deck);
/// Places the last round's bet again.
void Rebet(Deck& deck);

/// There are chips on the bet, and no cards yet: they can be taken back or dealt on.
bool HasOpenBet(const Deck& deck);
void TakeBackChip(Deck& deck);
void TakeBackBet(Deck& deck);
/// The deal button: the stake leaves the stored bankroll, and the cards come.
void ConfirmBet(Deck& deck);

/// The bet spot takes no more chips than this.
inline constexpr int kMostChipsOnBet = 44;

}  // namespace table
