#pragma once

#include <optional>

#include "menu/layout.h"

namespace menu {

/// The play chip as a wheel that a finger turns and throws. Its speeds are degrees a frame.
class SpinWheel {
public:
    struct Rules {
        bool mayGrab;
        bool mayDrag;
        bool luckyThrow;  ///< Chance makes a throw stronger or weaker.
    };
    /// How a finger left the wheel.
    struct LetGo {
        float fingerSpeed;  ///< Its own speed as it last moved, in degrees a frame.
        bool wasTurning;    ///< The wheel had not come to rest under it.
    };

    /// True if the wheel has ticked in this frame.
    bool Update(platform::Engine& engine, const Layout& layout, Rules rules, float dt);
    /// No finger can turn it before it has been on the screen.
    void Uncover() { mainMenu_ = true; }
    void Stop() { lastAngSpeed_ = angDif_ = 0; }

    float Angle() const { return chipRot_; }
    bool AtRest() const { return std::abs(lastAngSpeed_) < kRestSpeed; }
    bool Held() const { return dragActive_; }
    /// The finger that has left it in this frame, if one has.
    const std::optional<LetGo>& JustLetGo() const { return letGo_; }
    /// The ticks since it last rested.
    int SpinCount() const { return spinCount_; }
    /// 0 at rest, and 1 at the speed of the strongest throw.
    float Excitement() const { return AtRest() ? 0 : std::abs(lastAngSpeed_) / kTopSpeed; }
    /// Follows the excitement.
    float Glow() const { return alphaGlow_; }

private:
    static constexpr float kRestSpeed = 0.1f;
    static constexpr float kTopSpeed = 10;

    void Release(float luck);
    void Drag(Vec2 from, Vec2 to, float dt);
    void Coast(float dt);
    void KeepPeakSpeed();
    bool Tick();

    float chipRot_ = 0;
    float lastAngSpeed_ = 0;  ///< Its own speed.
    float angDif_ = 0;        ///< The finger's speed in this frame.
    float playSoundRot_ = 0;
    float alphaGlow_ = 0;
    int spinCount_ = 0;
    bool mainMenu_ = false;  ///< The hub has been drawn.
    bool dragActive_ = false;
    std::optional<LetGo> letGo_;
    Vec2 lastMousePos_;
};

}  // namespace menu
