/*
 * Turns a finger's strokes into the spin of a wheel that friction slows and that ticks as it
 * turns. In each frame `Update` settles grab and release first, then drags the wheel or lets it
 * coast, and last eases the glow and looks for a tick. `angDif_` holds the finger's speed and
 * `lastAngSpeed_` the wheel's own, which takes over the finger's when that is fast enough.
 */
#include "menu/state/spin_wheel.h"

namespace menu {
namespace {

constexpr float kWeakestThrow = 2;
constexpr float kFreeFriction = 3;
constexpr float kFingerFriction = 6;
constexpr float kDriftPerSecond = 10;
constexpr float kDegreesPerTick = 25;

/// Touches count from the bottom of the screen.
bool InGrabZone(Vec2 touch, const Layout& layout) {
    return Square(layout.cx - 1.2 * layout.u, 3.5 * layout.u, 2.4 * layout.u).Contains(touch);
}

/// From the point that the finger turns the wheel about, with y growing downwards.
Vec2 Spoke(Vec2 touch, const Layout& layout) {
    return {touch.x - layout.cx, layout.h - touch.y - 3.2 * layout.u};
}

/// In degrees clockwise; 0 if the two lie on one line.
float AngleBetween(Vec2 from, Vec2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    return cross == 0 ? 0 : std::atan2(cross, from.x * to.x + from.y * to.y) / platform::kRadiansPerDegree;
}

}  // namespace

bool SpinWheel::Update(platform::Engine& engine, const Layout& layout, Rules rules, float dt) {
    const platform::Input& input = engine.input;
    const Vec2 finger = input.FirstTouch() ? input.FirstTouch()->position : lastMousePos_;
    letGo_.reset();
    if (input.TouchIs(TouchPhase::Began) && rules.mayGrab && InGrabZone(finger, layout)) {
        dragActive_ = true;
        lastAngSpeed_ = 0;
    }
    if (dragActive_ && (input.TouchIs(TouchPhase::Ended) || input.TouchIs(TouchPhase::Canceled))) {
        Release(rules.luckyThrow ? engine.random.Float(0.75f, 1.5f) : 1);
    }
    // `Drag` divides by `dt`, so a frame of no length has to coast.
    if (dragActive_ && input.TouchIs(TouchPhase::Moved) && rules.mayDrag && mainMenu_ && dt > 0) {
        Drag(Spoke(lastMousePos_, layout), Spoke(finger, layout), dt);
    } else {
        Coast(dt);
    }
    // Stored after the drag, which measures from the previous position.
    lastMousePos_ = finger;
    Ease(alphaGlow_, Excitement(), 3, dt);
    return Tick();
}

void SpinWheel::Release(float luck) {
    dragActive_ = false;
    letGo_ = LetGo{angDif_, !AtRest()};
    angDif_ *= luck;
    KeepPeakSpeed();
}

void SpinWheel::Drag(Vec2 from, Vec2 to, float dt) {
    // Five degrees in a frame of 0.02 seconds give 5 / 100 / 0.02 = 2.5.
    angDif_ = std::clamp(AngleBetween(from, to) / 100 / dt, -kTopSpeed, kTopSpeed);
    KeepPeakSpeed();
    chipRot_ += angDif_;
}

void SpinWheel::Coast(float dt) {
    // A finger that lies still for a frame before it lifts therefore lets go with speed 0.
    angDif_ = 0;
    if (AtRest()) {
        chipRot_ += kDriftPerSecond * dt;
        return;
    }
    // Friction never turns the wheel round: in long frames it would rock for ever.
    const float slowed = std::abs(lastAngSpeed_) - (dragActive_ ? kFingerFriction : kFreeFriction) * dt;
    lastAngSpeed_ = std::copysign(std::max(slowed, 0.0f), lastAngSpeed_);
    if (!dragActive_) chipRot_ += lastAngSpeed_;
}

// A slower stroke in the same direction leaves the speed alone, but one the other way needs only
// to pass 2: -3 replaces 5.
void SpinWheel::KeepPeakSpeed() {
    if (angDif_ > std::max(kWeakestThrow, lastAngSpeed_) ||
        angDif_ < std::min(-kWeakestThrow, lastAngSpeed_)) {
        lastAngSpeed_ = angDif_;
    }
}

bool SpinWheel::Tick() {
    if (AtRest()) spinCount_ = 0;
    if (AtRest() || std::abs(chipRot_ - playSoundRot_) <= kDegreesPerTick) return false;
    // The overshoot is dropped: after a tick at 29 degrees, the next one going forward comes
    // beyond 54.
    playSoundRot_ = chipRot_;
    ++spinCount_;
    return true;
}

}  // namespace menu
