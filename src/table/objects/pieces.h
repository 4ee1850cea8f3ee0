#pragma once

#include <map>
#include <span>
#include <vector>

#include "services/cards.h"
#include "table/objects/card.h"
#include "table/objects/chip.h"
#include "table/scenery/effects.h"

namespace table {

/// Puts cards, chips and effects on the felt, so that the rules need know nothing of pictures and places.
class Pieces {
public:
    explicit Pieces(Deck& deck);

    /// Shows the card that the hand has just been given.
    void LayLastCard(Seat seat);
    void SplitCards();

    /// The point under the screen from which a chip that no finger threw comes flying.
    platform::Vec2 BelowRack(Money value) const;
    void AddToBet(Money value, platform::Vec2 from);
    void RetrieveTopChip();
    /// Adds copies of the bet's chips to the stake at `seat`.
    void MatchBet(Seat seat, int times);
    void PlaceInsurance(std::span<const Money> chips);
    void ReturnFromTray(std::span<const Money> chips);

    /// Leaves no card or chip of the round.
    void RemoveAll();

    // The arrow points at the hand in play after a split.
    void ShowArrow();
    void MoveArrow(float dt);
    void HideArrow();

    void ShowShuffle();
    void Celebrate21();
    void CelebrateLevel();
    // At a touch's position.
    void RaiseDust(platform::Vec2 point);
    void LeaveTrail(platform::Vec2 point);

private:
    Chip& CreateChip(Money value, platform::Vec2 from, Chip::Role role);

    Deck& deck_;
    platform::World& world_;
    services::CardFaces faces_;
    platform::Picture closedCard_;
    std::map<Money, platform::Picture> chipPictures_;
    TableEffects effects_;

    std::vector<platform::Ref<Card>> cards_;
    std::vector<platform::Ref<Chip>> betChips_;  ///< One for each of the round's `chips`.
    platform::Ref<ArrowDeath> arrow_;
    int chipOrder_ = 1;
};

}  // namespace table
