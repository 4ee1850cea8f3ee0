/*
 * Fills the shoe with whole decks, then shuffles them in place and resets the position and the
 * count together.
 */
#include "table/state/shoe.h"

#include <climits>

namespace table {
namespace {

std::uint64_t DrawSeed(platform::Random& random) {
    // Drawn in a statement of its own, so that the order of the two draws is fixed and a given
    // `random` yields the same seed.
    const auto high = static_cast<std::uint64_t>(random.Int(0, INT_MAX));
    return high << 32 | static_cast<std::uint64_t>(random.Int(0, INT_MAX));
}

}  // namespace

// The product is formed before the division, which rounds down: six decks of 52 at 70 percent put
// the cut card at 21840 / 100 = 218.
Shoe::Shoe(const Rules& rules, platform::Random& random)
    : cutCardIndex_(rules.deckCount * rules.penetrationPercentage * services::kCardsInDeck / 100),
      random_(DrawSeed(random)) {
    const auto deck = services::FullDeck();
    for (int copy = 0; copy < rules.deckCount; ++copy) cards.insert(cards.end(), deck.begin(), deck.end());
    Shuffle();
}

void Shoe::Shuffle() {
    services::SwapShuffle(cards, random_);
    next = 0;
    runningCount = 0;
}

}  // namespace table
