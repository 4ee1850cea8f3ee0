#pragma once

#include "platform/engine.h"
#include "services/cards.h"

namespace trainer {

/// Tosses its card from the upper right to about the middle of the cloth, where it lies for ten seconds
/// longer than a question lasts (`maxTimer`), fades and is removed. A later card covers an earlier one.
class CardToss : public platform::Behaviour {
public:
    CardToss(platform::Object& object, int maxTimer);

    /// Makes the card's object, tagged with its rank.
    static void Throw(platform::World& world, const services::CardFaces& faces, services::PlayingCard card,
                      int maxTimer);
    static void RemoveAll(platform::World& world);

private:
    void Update(float dt) override;
    void FixedUpdate() override;
    platform::Routine FadeOutAfter(float seconds);

    platform::Vec2 restingPoint_;
    float spinRate_;  ///< Degrees a second.
    float spinTimeLeft_;
    bool fadeOut_ = false;
};

}  // namespace trainer
