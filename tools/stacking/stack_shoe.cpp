/*
 * Stacks the cards that are dealt next by overwriting their ranks in place, and converts ranks to
 * and from words. Suits and cards already dealt stay as they are.
 */
#include "stacking/stack_shoe.h"

#include <algorithm>
#include <stdexcept>

#include "services/scenes.h"
#include "stacking/deck_mender.h"
#include "table/deck.h"
#include "trainer/count_instructions.h"

namespace stacking {
namespace {

using services::Rank;

// In the order of `Rank`, whose values start at 1: "A" at index 0 is 1, and "K" at index 12 is 13.
constexpr std::string_view kRankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// The size is checked before any write, so a refusal changes no card: three ranks do not fit when
// 50 of 52 cards are dealt.
bool Replace(std::span<services::PlayingCard> cards, std::span<const Rank> ranks) {
    if (ranks.size() > cards.size()) return false;
    for (std::size_t i = 0; i < ranks.size(); ++i) cards[i].rank = ranks[i];
    return true;
}

}  // namespace

std::string_view RankName(Rank rank) {
    return kRankNames[static_cast<int>(rank) - 1];
}

Rank ParseRank(std::string_view word) {
    const auto* found = std::ranges::find(kRankNames, word);
    if (found == std::end(kRankNames)) {
        throw std::invalid_argument('"' + std::string(word) + "\" is not a rank (A, 2 to 10, J, Q, K)");
    }
    return static_cast<Rank>(found - kRankNames + 1);
}

bool StackShoe(platform::World& world, std::span<const Rank> ranks) {
    if (auto* trainer = world.MainCamera().Get<trainer::CountInstructions>()) {
        trainer::CountingDeck& deck = trainer->drill.deck;
        // New ranks can leave the deck with repeated cards, which the mender replaces after the
        // next shuffle.
        world.Create().Add<DeckMender>(deck);
        return Replace(std::span(deck.cards).subspan(deck.next), ranks);
    }
    const platform::Object* controller = world.Find(services::tag::kDeck);
    if (!controller) return false;
    table::Shoe& shoe = controller->Get<table::Deck>()->shoe;
    return Replace(std::span(shoe.cards).subspan(shoe.next), ranks);
}

}  // namespace stacking
