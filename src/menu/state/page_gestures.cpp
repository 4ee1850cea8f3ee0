/*
 * Turns the first touch into page steps. The flick and the edge tap share one flag, which keeps a
 * touch that has flicked from also counting as a tap.
 */
#include "menu/state/page_gestures.h"

namespace menu {
namespace {

/// `low` and `high` are shares of the height, from the bottom.
bool InBand(Vec2 touch, const Layout& layout, double low, double high) {
    return touch.y > low * layout.h && touch.y < high * layout.h;
}

int EdgeAt(Vec2 touch, const Layout& layout) {
    if (!InBand(touch, layout, 0.25, 0.85)) return 0;
    if (touch.x > 0.9 * layout.w) return 1;
    return touch.x < 0.1 * layout.w ? -1 : 0;
}

}  // namespace

int PageGestures::EdgeTap(const platform::Input& input, const Layout& layout) {
    const auto& touch = input.FirstTouch();
    const int edge = touch ? EdgeAt(touch->position, layout) : 0;
    // The side is noted as the touch begins, so a drag from the middle to the edge is no tap.
    if (!touch || touch->phase == TouchPhase::Began) intent_ = edge;
    // A flick that stays at the edge has had its turn.
    return input.TouchIs(TouchPhase::Ended) && edge == intent_ && !scrollDone_ ? edge : 0;
}

int PageGestures::Flick(const platform::Input& input, const Layout& layout, double speed) {
    const auto& touch = input.FirstTouch();
    // Only this line clears the flag, so taps too depend on Flick seeing the start of each touch.
    if (input.TouchIs(TouchPhase::Began)) scrollDone_ = false;
    if (!touch || touch->phase != TouchPhase::Moved || scrollDone_) return 0;
    const float velocity = touch->Velocity().x;
    if (std::abs(velocity) <= speed * layout.h) return 0;
    scrollDone_ = true;
    // A movement to the left brings the next page.
    return velocity < 0 ? 1 : -1;
}

int PageGestures::FlickOnPage(const platform::Input& input, const Layout& layout, double speed) {
    const auto& touch = input.FirstTouch();
    // Only movement is filtered by height; a touch's beginning must reach Flick wherever it lies.
    if (touch && touch->phase == TouchPhase::Moved && !InBand(touch->position, layout, 0.1, 0.7)) return 0;
    return Flick(input, layout, speed);
}

}  // namespace menu
