/*
 * Lays twenty random cards, one at a time, adds up their count and shows the sum once the last has
 * had its half second. `Update` runs the timer, which `LayNextCard` sets again, and `OnGui` waits
 * for both the last card and the timer.
 */
#include "trainer/card_counting.h"

#include "services/scenes.h"
#include "services/themes.h"
#include "trainer/card_toss.h"
#include "trainer/drill.h"

namespace trainer {
namespace {

constexpr float kSecondsPerCard = 0.5f;
/// The deck's last card is never picked.
constexpr int kCardsToPickFrom = services::kCardsInDeck - 1;

}  // namespace

CardCounting::CardCounting(platform::Object& object)
    : Behaviour(object),
      faces_(engine_.resources, services::StoredCardDesign(engine_.prefs).folder),
      styleCount_(
          platform::Style::Of(engine_.resources, "insuranceBox").Sized(engine_.screen.Height() / 20)) {
    const auto deck = services::FullDeck();
    // Each pick is made from the full deck, so a card can come up more than once.
    for (services::PlayingCard& card : countingDeck_) card = deck[engine_.random.Int(0, kCardsToPickFrom)];
}

void CardCounting::Update(float dt) {
    timer_ -= dt;
    if (timer_ < 0 && cardsLaid_ < kCards) LayNextCard();
    if (engine_.input.KeyDown(platform::Key::Back)) engine_.LoadScene(services::scene::kMainMenu);
}

void CardCounting::LayNextCard() {
    const services::PlayingCard card = countingDeck_[cardsLaid_++];
    // Stage 0 gives ten seconds, so a card lies for twenty before it fades, and the first is still
    // there when the count appears after about ten.
    CardToss::Throw(engine_.world, faces_, card, SecondsPerQuestion(0));
    count_ += services::GetCount(card.rank);
    timer_ = kSecondsPerCard;
}

void CardCounting::OnGui(platform::Gui& gui) {
    if (cardsLaid_ < kCards || timer_ >= 0) return;
    const double eighth = engine_.screen.Height() / 8.0;
    gui.Box({0, 4.15 * eighth, engine_.screen.Width(), 0.45 * eighth}, styleCount_,
            "Sayı: " + std::to_string(count_));
}

}  // namespace trainer
