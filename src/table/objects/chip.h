#pragma once

#include "platform/object.h"
#include "table/state/round.h"

namespace table {

class Deck;

/// A chip on the felt. It only shows the round: it flies to its stake, and from there to whoever won it.
class Chip : public platform::Behaviour {
public:
    enum class Role {
        MainStake,
        SplitStake,
        Insurance,
        Surrendered,  ///< Of the half that the dealer gives back.
        Retrieved,    ///< Taken back before the deal. It is gone once it has left the screen.
    };

    Chip(platform::Object& object, const Deck& deck, Role startRole);

    Role role;

private:
    struct Flight {
        platform::Vec2 goal;
        float rate = 3;
    };

    void Update(float dt) override;
    Flight CurrentFlight() const;
    Flight StakeFlight() const;

    const Deck& deck_;
    // Each chip has a spot of its own in every heap.
    platform::Vec2 onBet_;
    platform::Vec2 onSplitBet_;  ///< The right-hand one; the main stake lies in its mirror image.
    platform::Vec2 inStack_;
    platform::Vec2 inTray_;
    float spinTime_ = 0.55f;
    float spinSpeed_;
};

}  // namespace table
