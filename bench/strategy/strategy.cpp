/*
 * Plays the active hand by the strategy chart. Each call of PlayBasicStrategy makes one move at
 * most, so callers repeat it, frame by frame, until the round is over.
 */
#include "strategy/strategy.h"

#include "art/interface/basic_strategy.h"
#include "table/play/actions.h"

namespace bench {
namespace {

using art::Move;
using services::GetValue;

/// The chart's first and last rows stand for all below and above them.
const art::StrategyRow& RowAt(std::span<const art::StrategyRow> rows, int index) {
    // A hard 5 comes with the index -3 and gets row 0.
    return rows[std::clamp(index, 0, static_cast<int>(rows.size()) - 1)];
}

const art::StrategyRow& RowFor(const table::Deck& deck) {
    const table::Hand& hand = deck.round.ActiveHand();
    // Pairs go first: two eights that can be split take row 6, not that of hard 16.
    if (table::CanSplit(deck)) return RowAt(art::PairRows(), GetValue(hand.cards[0].rank) - 2);
    if (hand.IsSoft()) return RowAt(art::SoftTotalRows(), hand.BestHandTotal() - 13);
    return RowAt(art::HardTotalRows(), hand.BestHandTotal() - 8);
}

Move ChooseMove(const table::Deck& deck) {
    const Move move = RowFor(deck).Against(GetValue(deck.round.dealer.cards[0].rank) - 2);
    if (move == Move::kSurrender && !table::CanSurrender(deck)) return Move::kHit;
    if (move == Move::kDouble && !table::CanDouble(deck)) {
        // A double that is not allowed becomes a stand from 18 up and a hit below: 11 is hit, 18
        // is stood on.
        return deck.round.ActiveHand().BestHandTotal() >= 18 ? Move::kStand : Move::kHit;
    }
    return move;
}

}  // namespace

void PlayBasicStrategy(table::Deck& deck) {
    table::DeclineInsurance(deck);
    if (!table::CanAct(deck)) return;
    switch (ChooseMove(deck)) {
        case Move::kHit: return table::Hit(deck);
        case Move::kStand: return table::Stand(deck);
        case Move::kDouble: return table::DoubleDown(deck);
        case Move::kSplit: return table::Split(deck);
        case Move::kSurrender: return table::Surrender(deck);
    }
}

}  // namespace bench
