#pragma once

#include "table/deck.h"

/// The player's moves, each for the hand in play. Buttons and gestures call the same ones, and a move that
/// is not allowed does nothing.
namespace table {

/// The player may hit or stand.
bool CanAct(const Deck& deck);
/// A hand that reaches 21 stands by itself.
void Hit(Deck& deck);
/// As the button does it: not twice in quick succession, and at 21 the stand button follows at once.
void PressHit(Deck& deck);
void Stand(Deck& deck);

/// Whether the rules allow it, whatever the bankroll.
bool MayDouble(const Deck& deck);
bool CanDouble(const Deck& deck);
/// Whether its button shows: greyed while the bankroll cannot match the bet, except after a split, where a
/// double that cannot be paid is not offered at all.
bool OffersDouble(const Deck& deck);
void DoubleDown(Deck& deck);
bool CanTriple(const Deck& deck);
void TripleDown(Deck& deck);

/// Whether the rules allow it, whatever the bankroll. A round is split once at most.
bool MaySplit(const Deck& deck);
bool CanSplit(const Deck& deck);
void Split(Deck& deck);

bool CanSurrender(const Deck& deck);
void Surrender(Deck& deck);

/// Half the bet, rounded down.
Money InsuranceCost(const Round& round);
bool CanInsure(const Deck& deck);
void BuyInsurance(Deck& deck);
void DeclineInsurance(Deck& deck);

}  // namespace table
