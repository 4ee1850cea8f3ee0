#pragma once

#include "platform/object.h"
#include "table/state/round.h"

namespace table {

class Deck;

/// Where the first cards of the two hands lie after a split, in the world.
inline constexpr platform::Vec2 kMainHandAfterSplit{-1.35f, -2.52f};
inline constexpr platform::Vec2 kSplitHand{1.65f, -2.52f};

/// A card on the felt. It only shows the round: it slides from the shoe to its place in the fan, turns with
/// the hole card and flies off when the table is cleared.
class Card : public platform::Behaviour {
public:
    /// The last card of the hand at `seat`.
    Card(platform::Object& object, const Deck& deck, Seat seat, platform::Picture face,
         platform::Picture back);

    /// The second card of the player's pair becomes the first of the split hand; any other stays.
    void JoinSplitHand();

private:
    void Update(float dt) override;
    bool IsHoleCard() const { return owner_ == Seat::Dealer && cardOrder_ == 1; }
    platform::Vec2 Place() const;
    /// 1, or less for the hands of a split on a tall screen.
    float Size() const;
    void Turn(float dt);
    void SlideAndFan(float dt);
    void FlyOff(float dt);

    const Deck& deck_;
    Seat owner_;
    int cardOrder_;
    bool perpendicular_;  ///< The one card of a double lies across the others.
    platform::Picture face_;
};

}  // namespace table
