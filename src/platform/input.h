#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/screen.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;        ///< In pixels from the bottom left.
    Vec2 delta;           ///< The movement since the last frame.
    float deltaTime = 0;  ///< The unscaled seconds that it took; never 0.

    /// In pixels a second.
    Vec2 Velocity() const { return delta * (1 / deltaTime); }
};

enum class Key { Back, Menu };

/// What the player does in this frame. A touch passes through its phases one frame at a time, however fast
/// the finger was.
class Input {
public:
    /// In `Typed`, this stands for a press of the backspace key.
    static constexpr char kBackspace = '\b';

    /// The finger that came down first. It still counts in the frame in which it ends.
    const std::optional<Touch>& FirstTouch() const { return touch_; }
    bool TouchIs(TouchPhase phase) const { return touch_ && touch_->phase == phase; }
    int TouchCount() const { return (touch_ ? 1 : 0) + static_cast<int>(otherFingers_.size()); }
    bool KeyDown(Key key) const { return key_ == key; }
    /// UTF-8.
    const std::string& Typed() const { return typed_; }
    /// In g. An upright phone at rest reads (0, -1, 0).
    Vec3 Acceleration() const { return acceleration_; }

    // For the host. Points are the window's pixels, from the top left.
    void FingerDown(Vec2 point, long long finger = 0) {
        events_.push_back({TouchPhase::Began, point, finger});
    }
    void FingerMove(Vec2 point, long long finger = 0) {
        events_.push_back({TouchPhase::Moved, point, finger});
    }
    void FingerUp(long long finger = 0) { events_.push_back({TouchPhase::Ended, {}, finger}); }
    /// Ends every touch without letting it press anything, as when something comes over the game.
    void CancelTouches();
    void PressKey(Key key) { keys_.push_back(key); }
    void Type(std::string_view text) { pendingText_ += text; }
    void SetAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }

    /// For the engine: takes this frame's share of the events.
    void BeginFrame(const Screen& screen, float seconds);

private:
    struct FingerEvent {
        TouchPhase phase;
        Vec2 point;
        long long finger;
    };

    /// False if the event has to wait for the next frame.
    bool Take(const FingerEvent& event, const Screen& screen);
    void Move(Vec2 position, const Screen& screen);

    std::deque<FingerEvent> events_;
    std::deque<Key> keys_;
    std::string pendingText_;

    std::optional<Touch> touch_;
    long long finger_ = 0;
    bool dragging_ = false;
    std::set<long long> otherFingers_;
    std::optional<Key> key_;
    std::string typed_;
    Vec3 acceleration_{0, -1, 0};
};

}  // namespace platform
