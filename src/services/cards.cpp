/*
 * Maps cards to numbers, tags and pictures. The order of `FullDeck` and `IndexOf` must agree, and
 * the tables of names here must follow the order of the enums, because they are indexed by them.
 */
#include "services/cards.h"

#include "services/language.h"

namespace services {

std::array<PlayingCard, kCardsInDeck> FullDeck() {
    std::array<PlayingCard, kCardsInDeck> deck;
    for (int index = 0; index < kCardsInDeck; ++index) {
        // Index 14 gives rank 14 % 13 + 1 = 2 and suit 14 / 13 = 1, the two of diamonds; `IndexOf`
        // leads back to 14.
        deck[index] = {static_cast<Rank>(index % kRanks + 1), static_cast<Suit>(index / kRanks)};
    }
    return deck;
}

std::string_view CardRankTag(Rank rank) {
    constexpr std::string_view kTags[] = {"ace", "2", "3",  "4",    "5",     "6",   "7",
                                          "8",   "9", "10", "jack", "queen", "king"};
    return kTags[static_cast<int>(rank) - 1];
}

void SwapShuffle(std::span<PlayingCard> cards, platform::Random& random) {
    for (PlayingCard& card : cards) std::swap(card, cards[random.Int(0, static_cast<int>(cards.size()))]);
}

CardFaces::CardFaces(platform::Resources& resources, std::string_view folder) {
    constexpr std::string_view kSuits[] = {"clubs", "diamonds", "hearts", "spades"};
    for (const PlayingCard card : FullDeck()) {
        // The queen of hearts is loaded as "queen_hearts" from the folder.
        faces_[IndexOf(card)] = resources.Load(
            Fill("%1/%2_%3", {folder, CardRankTag(card.rank), kSuits[static_cast<int>(card.suit)]}));
    }
}

}  // namespace services
