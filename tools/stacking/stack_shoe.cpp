#include "stacking/stack_shoe.h"

#include "services/scenes.h"
#include "stacking/deck_mender.h"
#include "table/deck.h"
#include "trainer/count_instructions.h"

namespace stacking {
namespace {

using services::Rank;

bool Replace(std::span<services::PlayingCard> cards, std::span<const Rank> ranks) {
    if (ranks.size() > cards.size()) return false;
    for (std::size_t i = 0; i < ranks.size(); ++i) cards[i].rank = ranks[i];
    return true;
}

}  // namespace

bool StackShoe(platform::World& world, std::span<const Rank> ranks) {
    if (auto* trainer = world.MainCamera().Get<trainer::CountInstructions>()) {
        trainer::CountingDeck& deck = trainer->drill.deck;
        world.Create().Add<DeckMender>(deck);
        return Replace(std::span(deck.cards).subspan(deck.next), ranks);
    }
    const platform::Object* controller = world.Find(services::tag::kDeck);
    if (!controller) return false;
    table::Shoe& shoe = controller->Get<table::Deck>()->shoe;
    return Replace(std::span(shoe.cards).subspan(shoe.next), ranks);
}

}  // namespace stacking
