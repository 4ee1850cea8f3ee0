#pragma once

#include <vector>

#include "services/cards.h"

namespace table {

inline constexpr int kTwentyOne = 21;

/// The cards of the dealer, or of one of the player's hands.
struct Hand {
    std::vector<services::PlayingCard> cards;

    int Count() const { return static_cast<int>(cards.size()); }
    /// With every ace as 11.
    int RawTotal() const;
    /// The highest total that does not bust, or else the lowest there is.
    int BestHandTotal() const;
    /// An ace beside other cards still counts 11.
    bool IsSoft() const;
    bool IsBusted() const { return BestHandTotal() > kTwentyOne; }
    bool IsTwoCard21() const { return Count() == 2 && BestHandTotal() == kTwentyOne; }
    /// Two cards of one value, such as a 10 and a king.
    bool IsPair() const;
    bool StartsWithAce() const { return !cards.empty() && cards.front().rank == services::Rank::Ace; }
};

}  // namespace table
