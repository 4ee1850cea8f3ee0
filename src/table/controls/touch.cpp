/*
 * Turns touches into table moves: a knock, a double tap, a hold on the bet and, on the exit
 * screen, the choice of graph. Each frame `ProcessTouch` first brings `gestures.finger` up to
 * date, because the later steps read its times and its `onButton` mark. All but the graphs need a
 * lone finger. Turning touch gestures off in the options stops the swipe, the hold and the double
 * tap, but not the knock or the graphs.
 */
#include "table/controls/touch.h"

#include "services/keys.h"
#include "table/controls/navigation.h"
#include "table/controls/swipe.h"
#include "table/controls/tilt.h"
#include "table/play/actions.h"
#include "table/play/betting.h"

namespace table {
namespace {

using platform::Touch;
using platform::TouchPhase;

// In seconds.
constexpr float kDoubleTapTime = 0.5f;
constexpr float kHoldTime = 1.2f;
constexpr float kLongestKnock = 0.25f;

/// A flick that turns the exit screen's graph, in screen heights a second.
constexpr float kFlickSpeed = 1.5f;

void FollowFinger(Deck& deck, const Touch& touch, float dt) {
    Finger& finger = deck.gestures.finger;
    if (touch.phase == TouchPhase::Began) finger = {};
    finger.touchTime += dt;
    // The GUI sees a touch after we do, so its claim shows from the touch's second frame on.
    finger.onButton |= touch.phase != TouchPhase::Began && deck.engine.gui.HoldsTouch();
}

// Both taps share one timer, which the first touch down starts and the second doesn't renew. With
// 0.5 s on it, lifts after 0.1 s and 0.4 s make a double tap, while a second lift after 0.6 s
// comes too late.
bool CompletesDoubleTap(Gestures& gestures, const Touch& touch) {
    if (touch.phase == TouchPhase::Began && gestures.doubleTapTimer < 0) {
        gestures.doubleTapTimer = kDoubleTapTime;
        gestures.tapCount = 0;
    }
    if (gestures.finger.onButton) gestures.doubleTapTimer = -1;
    // The count goes up last in the condition, so only a lift within the time is counted.
    if (touch.phase != TouchPhase::Ended || gestures.doubleTapTimer <= 0 || ++gestures.tapCount < 2)
        return false;
    gestures.doubleTapTimer = -1;
    return true;
}

void ProcessDoubleTap(Deck& deck, const Touch& touch) {
    if (!CompletesDoubleTap(deck.gestures, touch) || !IsTableInReach(deck)) return;
    if (CanRebet(deck)) {
        Rebet(deck);
        IgnoreShake(deck);
    } else {
        Hit(deck);
    }
}

bool HoldsBet(const Deck& deck, const Touch* touch) {
    const platform::Screen& screen = deck.engine.screen;
    return touch && HasOpenBet(deck) && deck.round.chips.size() >= 2 && IsTableInReach(deck) &&
           BetSquare(screen).Contains(screen.FlipY(touch->position));
}

void ProcessHold(Deck& deck, const Touch* touch, float dt) {
    float& holdTime = deck.gestures.finger.holdTime;
    // A frame off the bet, or without a lone finger, starts the hold from 0 again, so this has to
    // run with a null touch too.
    holdTime = HoldsBet(deck, touch) ? holdTime + dt : 0;
    if (holdTime <= kHoldTime) return;
    TakeBackBet(deck);
    IgnoreShake(deck);
    deck.hints.showRetrieveAll = false;
    deck.prefs.SetInt(services::key::kRetrieveAllShown, 1);
}

void Knock(Deck& deck, const Touch& touch) {
    const Finger& finger = deck.gestures.finger;
    if (touch.phase != TouchPhase::Ended || finger.onButton || finger.touchTime >= kLongestKnock) return;
    if (!IsTableInReach(deck) || deck.panels.drawerOn || IsOnRack(deck, touch.position)) return;
    deck.pieces.RaiseDust(touch.position);
    deck.sounds.soundKnock.Play();
}

/// -1 at the left edge, 1 at the right, otherwise 0.
int EdgeAt(const platform::Screen& screen, platform::Vec2 point) {
    const float across = point.x / static_cast<float>(screen.Width());
    return across < 0.15f ? -1 : across > 0.85f ? 1 : 0;
}

/// A tap at an edge or a flick, either of which pulls the graphs that way.
void ChooseGraph(Deck& deck, const Touch& touch) {
    const platform::Screen& screen = deck.engine.screen;
    Finger& finger = deck.gestures.finger;
    const auto height = static_cast<float>(screen.Height());
    const float up = touch.position.y / height;
    const float speed = touch.Velocity().x / height;
    const int edge = EdgeAt(screen, touch.position);
    int& graph = deck.panels.graphOffsetTarget;

    // An edge tap must begin in this middle band of the height and end at the edge where it began.
    if (touch.phase == TouchPhase::Began && up > 0.25f && up < 0.85f) finger.intent = edge;
    if (finger.spent) return;
    if (touch.phase == TouchPhase::Ended && edge != 0 && edge == finger.intent) graph = edge < 0 ? 1 : 0;
    if (std::abs(speed) > kFlickSpeed) {
        graph = speed < 0 ? 1 : 0;
        // A flick settles the graph for the rest of this touch; otherwise lifting the finger at an
        // edge could turn it back.
        finger.spent = true;
    }
}

}  // namespace

void ProcessTouch(Deck& deck, float dt) {
    const platform::Input& input = deck.engine.input;
    const auto& first = input.FirstTouch();
    const Touch* lone = first && input.TouchCount() == 1 ? &*first : nullptr;
    deck.gestures.doubleTapTimer -= dt;
    if (first) FollowFinger(deck, *first, dt);
    if (first && deck.panels.exitScreen) ChooseGraph(deck, *first);
    if (lone) Knock(deck, *lone);

    if (!deck.options.useTouchGestures) return;
    ProcessSwipe(deck, lone, dt);
    ProcessHold(deck, lone, dt);
    if (lone) ProcessDoubleTap(deck, *lone);
}

platform::Rect BetSquare(const platform::Screen& screen) {
    // On a screen of 1920 by 1080 pixels this gives a square of 108 pixels a side around (960,
    // 648).
    const int side = screen.Height() / 10;
    return platform::Rect::Around({0.5 * screen.Width(), 0.6 * screen.Height()}, {side, side});
}

}  // namespace table
