/*
 * Works out blackjack totals afresh from the cards on each call, so nothing needs updating when a
 * card is added.
 */
#include "table/state/hand.h"

#include <algorithm>

namespace table {
namespace {

using services::GetValue;

/// What an ace is worth more as 11 than as 1.
constexpr int kSoftAceBonus = 10;

int Aces(const Hand& hand) {
    return static_cast<int>(
        std::ranges::count(hand.cards, services::Rank::Ace, &services::PlayingCard::rank));
}

int HardTotal(const Hand& hand) {
    return hand.RawTotal() - kSoftAceBonus * Aces(hand);
}

}  // namespace

int Hand::RawTotal() const {
    int total = 0;
    for (const services::PlayingCard card : cards) total += GetValue(card.rank);
    return total;
}

int Hand::BestHandTotal() const {
    const int hard = HardTotal(*this);
    // At most one ace can count 11, as two would make 22. Ace, ace, 9 is hard 11, so 21.
    return Aces(*this) > 0 && hard + kSoftAceBonus <= kTwentyOne ? hard + kSoftAceBonus : hard;
}

bool Hand::IsSoft() const {
    // A lone ace totals 11 but is not called soft.
    return Count() > 1 && BestHandTotal() != HardTotal(*this);
}

bool Hand::IsPair() const {
    return Count() == 2 && GetValue(cards[0].rank) == GetValue(cards[1].rank);
}

}  // namespace table
