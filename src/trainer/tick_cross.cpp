/*
 * Shows a picture that grows from half size from its first frame on and, after a short wait, fades
 * until it destroys its own object. The constructor starts the waiting routine, which only sets a
 * flag; the frame update does the fading, and the fixed update ends it.
 */
#include "trainer/tick_cross.h"

#include "table/scenery/felt.h"

namespace trainer {
namespace {

constexpr platform::Vec2 kSize{1, 1};
constexpr platform::Vec2 kFirstScale{0.5f, 0.5f};
constexpr platform::Vec2 kGrowthPerSecond{3, 3};
constexpr float kSecondsBeforeFading = 0.2f;
// In alpha per second: an opaque sprite fades in 0.25 seconds.
constexpr float kFadeSpeed = 4;

}  // namespace

TickCross::TickCross(platform::Object& object, const platform::Picture& picture, platform::Vec2 position)
    : Behaviour(object) {
    object.transform = {position, kFirstScale};
    object.sprite = {picture, kSize, table::kEffectOrder};
    StartRoutine(DieSoon());
}

void TickCross::Update(float dt) {
    object_.transform.scale = object_.transform.scale + kGrowthPerSecond * dt;
    if (die_) object_.sprite.color.a -= kFadeSpeed * dt;
}

void TickCross::FixedUpdate() {
    if (object_.sprite.color.a < 0) object_.Destroy();
}

platform::Routine TickCross::DieSoon() {
    co_await platform::Wait::Seconds(kSecondsBeforeFading);
    die_ = true;
}

}  // namespace trainer
