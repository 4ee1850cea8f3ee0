#pragma once

#include "table/deck.h"

/// Which hint a new player is given, and when it counts as learnt.
namespace table {

enum class BettingHint { None, TapChips, Rebet, AllIn, TapShoe, TapBet, HoldBet, SwingBack };
enum class PlayHint { None, DoubleTap, Swipe };

/// The bet spot is empty, and has been for long enough to prompt the player.
bool AwaitsFirstChip(const Deck& deck);
BettingHint CurrentBettingHint(const Deck& deck);
PlayHint CurrentPlayHint(const Deck& deck);

/// One frame: the invitation to go all in, once shown, makes the coming round a steered one.
void NoteAllInHint(Deck& deck);
/// With the player's second card: a gesture is taught only with a hand that should be played that way.
void FitHintsToHand(Deck& deck);
/// At the end of a round.
void MarkHintsSeen(Deck& deck);

}  // namespace table
