/*
 * Gives a tossed card its flight, spin and fade. `Throw` creates the object, the constructor picks
 * its course and starts the waiting routine, `Update` moves it, and `FixedUpdate` removes it once
 * it is transparent.
 */
#include "trainer/card_toss.h"

namespace trainer {
namespace {

constexpr platform::Vec2 kStart{2.169134f, 3.245326f};
constexpr float kFlightRate = 5;
// At the fastest rate, 50 degrees a second, a card turns by 35 degrees at most, give or take a
// frame.
constexpr float kSpinSeconds = 0.7f;
constexpr int kFastestSpin = 50;
constexpr int kSecondsAfterQuestion = 10;
constexpr float kFadeSpeed = 0.5f;

platform::Vec2 PickRestingPoint(platform::Random& random) {
    return {random.Float(-0.46f, 0.54f), random.Float(-0.5f, 0.5f)};
}

}  // namespace

CardToss::CardToss(platform::Object& object, int maxTimer)
    : Behaviour(object),
      restingPoint_(PickRestingPoint(engine_.random)),
      spinRate_(static_cast<float>(engine_.random.Int(-kFastestSpin, kFastestSpin))),
      spinTimeLeft_(kSpinSeconds) {
    object.transform.position = kStart;
    // A question of ten seconds keeps its card for twenty before the fade starts.
    StartRoutine(FadeOutAfter(static_cast<float>(maxTimer + kSecondsAfterQuestion)));
}

void CardToss::Throw(platform::World& world, const services::CardFaces& faces, services::PlayingCard card,
                     int maxTimer) {
    platform::Object& object = world.Create(services::CardRankTag(card.rank));
    object.sprite = {faces[card], services::kCardSize};
    object.Add<CardToss>(maxTimer);
}

void CardToss::RemoveAll(platform::World& world) {
    for (const CardToss* card : world.FindAll<CardToss>()) card->Owner().Destroy();
}

void CardToss::Update(float dt) {
    spinTimeLeft_ -= dt;
    platform::Ease(object_.transform.position, restingPoint_, kFlightRate, dt);
    if (spinTimeLeft_ > 0) object_.transform.angle += spinRate_ * dt;
    if (fadeOut_) object_.sprite.color.a -= kFadeSpeed * dt;
}

void CardToss::FixedUpdate() {
    if (object_.sprite.color.a < 0) object_.Destroy();
}

// Only raises the flag; the fade itself is done in `Update`, at half the full opacity a second, so
// an opaque card takes two seconds to go.
platform::Routine CardToss::FadeOutAfter(float seconds) {
    co_await platform::Wait::Seconds(seconds);
    fadeOut_ = true;
}

}  // namespace trainer
