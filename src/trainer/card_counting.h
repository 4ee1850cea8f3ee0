#pragma once

#include <array>

#include "platform/engine.h"
#include "services/cards.h"

namespace trainer {

/// A demonstration that runs by itself: it tosses twenty random cards, and then shows their count.
/// None of the game's scenes holds it.
class CardCounting : public platform::Behaviour {
public:
    explicit CardCounting(platform::Object& object);

private:
    static constexpr int kCards = 20;

    void Update(float dt) override;
    void OnGui(platform::Gui& gui) override;
    void LayNextCard();

    services::CardFaces faces_;
    platform::Style styleCount_;
    std::array<services::PlayingCard, kCards> countingDeck_;
    int cardsLaid_ = 0;
    int count_ = 0;
    float timer_ = 0;  ///< Seconds until the next card, or the result.
};

}  // namespace trainer
