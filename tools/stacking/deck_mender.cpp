#include "stacking/deck_mender.h"

#include <vector>

namespace stacking {
namespace {

using services::PlayingCard;

/// Swaps each repeated card for one that is missing.
void MakeWhole(std::span<PlayingCard> cards) {
    const auto full = services::FullDeck();
    std::vector<PlayingCard> missing(full.begin(), full.end());
    std::vector<PlayingCard*> repeated;
    for (PlayingCard& card : cards) {
        if (std::erase(missing, card) == 0) repeated.push_back(&card);
    }
    for (std::size_t i = 0; i < repeated.size(); ++i) *repeated[i] = missing[i];
}

}  // namespace

DeckMender::DeckMender(platform::Object& object, trainer::CountingDeck& deck)
    : Behaviour(object), deck_(deck) {
    StartRoutine(MendAfterShuffle());
}

platform::Routine DeckMender::MendAfterShuffle() {
    // A frame deals one card at most, so the shuffle is seen before a card is drawn from its order.
    for (int dealt = deck_.next; deck_.next >= dealt;) {
        dealt = deck_.next;
        co_await platform::Wait::EndOfFrame();
    }
    MakeWhole(deck_.cards);
    object_.Destroy();
}

}  // namespace stacking
