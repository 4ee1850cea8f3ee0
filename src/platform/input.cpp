/*
 * Turns the host's queued events into one state per frame. Only one finger is followed in detail;
 * others are merely counted. Take leaves an event at the front of the queue when the touch has
 * already changed phase in this frame, and all later events wait behind it, which keeps their
 * order.
 */
#include "platform/input.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// A finger that strays less than this share of the screen's height has not moved yet.
constexpr float kWobble = 0.004f;
// Keeps Velocity from dividing by zero when a frame takes no time.
constexpr float kShortestFrame = 1e-4f;

}  // namespace

void Input::CancelTouches() {
    // Replaces whatever is still queued, so a release that was waiting cannot press anything.
    // Without a present touch the event has no effect.
    events_.assign(1, {TouchPhase::Canceled, {}, finger_});
    otherFingers_.clear();
}

// A press, a clear drag and a release that arrive together spread over three frames: Began, Moved,
// Ended. The fourth frame has no touch.
void Input::BeginFrame(const Screen& screen, float seconds) {
    if (TouchIs(TouchPhase::Ended) || TouchIs(TouchPhase::Canceled)) touch_.reset();
    if (touch_) touch_ = Touch{TouchPhase::Stationary, touch_->position};
    while (!events_.empty() && Take(events_.front(), screen)) events_.pop_front();
    if (touch_) touch_->deltaTime = std::max(seconds, kShortestFrame);

    key_.reset();
    if (!keys_.empty()) {
        key_ = keys_.front();
        keys_.pop_front();
    }
    typed_ = std::exchange(pendingText_, {});
}

bool Input::Take(const FingerEvent& event, const Screen& screen) {
    const Vec2 position = screen.FlipY(screen.ToWindow().Inverse().Apply(event.point));
    if (!touch_ && event.phase == TouchPhase::Began) {
        touch_ = Touch{TouchPhase::Began, position};
        finger_ = event.finger;
        dragging_ = false;
    } else if (!touch_ || event.finger != finger_) {
        if (event.phase == TouchPhase::Began) otherFingers_.insert(event.finger);
        if (event.phase == TouchPhase::Ended) otherFingers_.erase(event.finger);
    } else if (event.phase == TouchPhase::Moved) {
        if (!TouchIs(TouchPhase::Stationary) && !TouchIs(TouchPhase::Moved)) return false;
        Move(position, screen);
    } else {
        if (!TouchIs(TouchPhase::Stationary)) return false;
        // A finger that comes down again without having left has lost its release on the way.
        const bool again = event.phase == TouchPhase::Began;
        touch_->phase = again ? TouchPhase::Canceled : event.phase;
        // The new press stays queued; the next frame clears the cancelled touch and then begins
        // with it.
        return !again;
    }
    return true;
}

void Input::Move(Vec2 position, const Screen& screen) {
    const Vec2 step = position - touch_->position;
    // Until the threshold is passed the position stays put, so slow drift adds up. At a height of
    // 1000 the drag begins beyond 4 pixels.
    dragging_ = dragging_ || step.Length() > kWobble * static_cast<float>(screen.Height());
    if (!dragging_ || step == Vec2{}) return;
    // Adding to the delta merges several moves of one frame; BeginFrame fills in the time
    // afterwards.
    touch_ = Touch{TouchPhase::Moved, position, touch_->delta + step};
}

}  // namespace platform
