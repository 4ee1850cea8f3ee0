/*
 * Swaps a chosen card into the shoe's next position before it is drawn. The dealer's card is
 * picked by his current total, the player's by its value alone. When no card fits, the shoe stays
 * as it is.
 */
#include "table/play/steering.h"

#include "services/keys.h"

namespace table {
namespace {

constexpr int kLastSteered = services::kCardsInDeck - 1;
constexpr int kHighestLowCard = 8;
constexpr int kLowestTotalToBust = 13;

int ValueAt(const Shoe& shoe, int index) {
    return services::GetValue(shoe.cards[index].rank);
}

void BringForward(Shoe& shoe, int index) {
    std::swap(shoe.cards[shoe.next], shoe.cards[index]);
}

// From 13 up the card must bust him: a 16 needs a value of 6 or more. Below 13 a value of up to 8
// will do. The search runs from the back and leaves out the card already next.
void SteerDealerCard(Shoe& shoe, int total) {
    for (int index = kLastSteered; index > shoe.next; --index) {
        const int value = ValueAt(shoe, index);
        if (total >= kLowestTotalToBust ? total + value > kTwentyOne : value <= kHighestLowCard) {
            return BringForward(shoe, index);
        }
    }
}

void SteerPlayerCard(Shoe& shoe) {
    // A next card worth more than 8 is good enough and stays.
    if (ValueAt(shoe, shoe.next) > kHighestLowCard) return;
    for (int index = shoe.next + 1; index < kLastSteered; ++index) {
        if (ValueAt(shoe, index) > kHighestLowCard) return BringForward(shoe, index);
    }
}

}  // namespace

bool IsSteering(const Deck& deck) {
    return deck.prefs.GetInt(services::key::kTotalRound) < 3 ||
           deck.prefs.GetInt(services::key::kTotalRound123) < 2 || deck.hints.showAllInRound;
}

void SteerNextCard(Shoe& shoe, Seat seat, const Hand& dealer) {
    if (seat == Seat::Dealer) SteerDealerCard(shoe, dealer.BestHandTotal());
    if (seat == Seat::Player) SteerPlayerCard(shoe);
}

}  // namespace table
