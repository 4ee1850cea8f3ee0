#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/random.h"
#include "platform/resources.h"

namespace services {

enum class Rank { Ace = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };
enum class Suit { Clubs, Diamonds, Hearts, Spades };

struct PlayingCard {
    Rank rank = Rank::Ace;
    Suit suit = Suit::Clubs;

    bool operator==(const PlayingCard&) const = default;
};

inline constexpr int kRanks = 13;
inline constexpr int kCardsInDeck = 52;

/// The blackjack value, with an ace as 11.
constexpr int GetValue(Rank rank) {
    if (rank == Rank::Ace) return 11;
    return rank >= Rank::Ten ? 10 : static_cast<int>(rank);
}

/// The Hi-Lo count.
constexpr int GetCount(Rank rank) {
    const int value = GetValue(rank);
    if (value <= 6) return 1;
    return value <= 9 ? 0 : -1;
}

/// One of each card, in the order of `IndexOf`.
std::array<PlayingCard, kCardsInDeck> FullDeck();

constexpr int IndexOf(PlayingCard card) {
    return static_cast<int>(card.suit) * kRanks + static_cast<int>(card.rank) - 1;
}

/// "ace", "2" to "10", "jack", "queen" or "king": the tag of a card's object.
std::string_view CardRankTag(Rank rank);

/// Each place in turn swaps with any place of the whole pack.
void SwapShuffle(std::span<PlayingCard> cards, platform::Random& random);

/// A card's sprite, in world units.
inline constexpr platform::Vec2 kCardSize{1.4f, 2};

/// The 52 faces of one card design, loaded together.
class CardFaces {
public:
    CardFaces(platform::Resources& resources, std::string_view folder);

    const platform::Picture& operator[](PlayingCard card) const { return faces_[IndexOf(card)]; }

private:
    std::array<platform::Picture, kCardsInDeck> faces_;
};

}  // namespace services
