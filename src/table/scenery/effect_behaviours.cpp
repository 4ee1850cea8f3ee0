/*
 * Small behaviours that move, fade or stretch the sprite they sit on, frame by frame. Refresh, the
 * sparkles and the trail pieces also remove their object, after a wait or once faded, while
 * Snowflake and PingPong leave that to others. The trail pieces depend on one another: a new one
 * looks up the latest to join on to it.
 */
#include "table/scenery/effect_behaviours.h"

#include "services/scenes.h"

namespace table {

using platform::Ease;
using platform::Object;
using platform::Routine;
using platform::Vec2;
using platform::Wait;

Refresh::Refresh(Object& object) : Behaviour(object) {
    object.transform.scale = {};
    object.sprite.color.a = 0;
    StartRoutine(Live());
}

// Update reads kill_ and switches from growing to fading. The last second is enough for that, as
// an alpha of about 0.7 falls by 1 per second.
Routine Refresh::Live() {
    co_await Wait::Seconds(2);
    kill_ = true;
    co_await Wait::Seconds(1);
    object_.Destroy();
}

void Refresh::Update(float dt) {
    constexpr float kFullAlpha = 0.7f;
    constexpr float kFullScale = 0.95f;
    constexpr float kDegreesPerSecond = 360;
    float& alpha = object_.sprite.color.a;
    Vec2& scale = object_.transform.scale;
    if (kill_) {
        alpha -= dt;
        Ease(scale, {0.001f, 0.001f}, 3, dt);
    } else {
        if (alpha < kFullAlpha) alpha += 2 * dt;
        Ease(scale.x, kFullScale, 4, dt);
        // The height starts from the new width and is eased once more, so it runs one step ahead
        // of the width while the sprite grows.
        scale.y = scale.x;
        Ease(scale.y, kFullScale, 4, dt);
    }
    object_.transform.angle += kDegreesPerSecond * dt;
}

// In the main menu a sparkle other than dust gets no timer: it lives on, and Update holds it in
// place.
SparkleDeath::SparkleDeath(Object& object, Kind kind)
    : Behaviour(object), mainMenu_(kind != Kind::Dust && engine_.SceneName() == services::scene::kMainMenu) {
    // Indexed by the kind, so the order and number of entries must match the enum.
    constexpr float kLifetimes[] = {6.1f, 1.5f, 1.6f};
    if (!mainMenu_) StartRoutine(DestroyAfter(kLifetimes[static_cast<int>(kind)]));
}

Routine SparkleDeath::DestroyAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    // Tested after the wait, so special can still be set while the time runs.
    if (!special) object_.Destroy();
}

void SparkleDeath::Update(float) {
    if (!mainMenu_) return;
    const platform::PixelSize screen = engine_.screen.Size();
    // Worked out anew each frame, so the sparkle keeps its place when the screen changes size.
    object_.transform.position = engine_.world.ScreenToWorld({0.5 * screen.width, screen.height * 6 / 8});
}

// The finger's position is saved first, because StretchFrom moves the object to the middle of the
// stroke. A piece made within 0.06 seconds of the latest starts where that one ended. Otherwise it
// starts at its own position, with a step of zero length.
Trail::Trail(Object& object)
    : Behaviour(object), finger_(object.transform.position), madeAt_(engine_.time.sinceStart) {
    constexpr double kLongestPause = 0.06;
    const std::vector<Trail*> earlier = engine_.world.FindAll<Trail>();
    const bool joins = !earlier.empty() && madeAt_ - earlier.back()->madeAt_ < kLongestPause;
    StretchFrom(joins ? earlier.back()->finger_ : finger_);
}

// With a width of 0.5, a step of 1 gives a length of 3 and full alpha. A step of 0.1 gives 0.3,
// which is raised to 0.5, and the alpha is multiplied by 0.6. A step of zero makes the piece
// invisible.
void Trail::StretchFrom(Vec2 start) {
    const Vec2 step = finger_ - start;
    const float width = object_.sprite.size.x;
    // The soft ends of neighbours overlap; where many short pieces do, each is fainter.
    const float length = std::max(3 * step.Length(), width);
    object_.sprite.color.a *= 3 * step.Length() / length;
    object_.transform = {.position = start + step * 0.5f,
                         .scale = {length / width, 1},
                         .angle = std::atan2(step.y, step.x) / platform::kRadiansPerDegree};
}

// Fades the material's alpha, not the sprite's, which StretchFrom has dimmed. Starting from 1, a
// piece lasts about 3.3 seconds, however faint it is.
void Trail::Update(float dt) {
    constexpr float kFadePerSecond = 0.3f;
    float& alpha = object_.sprite.material.color.a;
    alpha -= kFadePerSecond * dt;
    if (alpha < 0) object_.Destroy();
}

// The factor is drawn once per flake, for a steady speed between 5 and 20 units per second.
Snowflake::Snowflake(Object& object, platform::Random& random)
    : Behaviour(object), speedFactor_(random.Float(0.5f, 2)) {}

void Snowflake::Update(float dt) {
    constexpr float kUnitsPerSecond = 10;
    object_.transform.position.y += kUnitsPerSecond * speedFactor_ * dt;
}

// The value comes from the time since the start and not from summed frames, so objects in the same
// mode move in step and do not drift.
void PingPong::Update(float) {
    constexpr float kSpeed = 0.5f;
    constexpr float kPeak = 0.3f;
    constexpr float kWarningHeight = -2.76f;
    const float value = platform::TriangleWave(engine_.time.sinceStart * kSpeed, kPeak);
    switch (mode_) {
        case Mode::YAxis: object_.transform.position.y = value; break;
        case Mode::Size: object_.transform.scale = {value, value}; break;
        case Mode::Warning: object_.transform.position.y = value + kWarningHeight; break;
    }
}

}  // namespace table
