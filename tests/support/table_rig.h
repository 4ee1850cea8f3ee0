#pragma once

#include <string>
#include <string_view>

#include "support/game_rig.h"
#include "table/deck.h"

namespace test {

/// A regular player with 1,000 chips, at the table. Captions are the English ones.
class TableRig : public GameRig {
public:
    TableRig();

    /// Launches straight into the table, and lets its controls fade in.
    void Sit();
    table::Deck& Deck();

    /// Sets the next cards: "A K 10 5". The opening four go to player, dealer, player, dealer.
    void Stack(std::string_view ranks);
    /// Waits for the rack, and taps the chip of this value.
    void TapChip(services::Money value);
    /// Bets one chip, stacks the shoe, taps DEAL and waits for the four cards.
    void Deal(std::string_view ranks, services::Money chip = 100);
    /// Taps these captions in turn, with a player's pause before each. "YES" and "NO" answer insurance.
    void Play(std::string_view moves);
    void WaitForOutcome();
    void WaitForBetting();

    void DoubleTap();
    /// Jerks the device to `y` g for a tenth of a second; then it comes to rest slowly.
    void Swing(float y);

    /// The faces on the felt in the order in which they were dealt: "A K 10 5".
    std::string CardsShown() const;
    services::Money StoredChips() { return StoredLong(services::key::kChips); }
};

}  // namespace test
