#include "table/controls/swipe.h"

#include "table/controls/navigation.h"
#include "table/play/actions.h"
#include "table/play/betting.h"

namespace table {
namespace {

using platform::Touch;
using platform::TouchPhase;

// Speeds, in screen heights a second.
constexpr float kTrailSpeed = 0.075f;
constexpr float kSwipeSpeed = 0.2f;
constexpr float kFlingSpeed = 3;

constexpr int kTrailThatLeavesAMark = 16;
/// A finger that rests for this many seconds is no longer swiping.
constexpr float kLongestRest = 0.25f;
constexpr float kDealerWaitsAfterSwipe = 0.9f;

float Heights(const Deck& deck, float pixels) {
    return pixels / static_cast<float>(deck.engine.screen.Height());
}

/// Both ends lie between two shares of the height.
bool RunsBetween(const Deck& deck, float low, float high) {
    const auto within = [&](platform::Vec2 point) {
        const float up = Heights(deck, point.y);
        return up > low && up < high;
    };
    return within(deck.gestures.swipe.start) && within(deck.gestures.swipe.end);
}

bool IsLongerThan(const Deck& deck, float shareOfWidth) {
    return std::abs(deck.gestures.swipe.DifferenceX()) >
           shareOfWidth * static_cast<float>(deck.engine.screen.Width());
}

/// Closes the panel and, as it goes on, the drawer; in the tutorial it turns one page.
void FlingLeft(Deck& deck) {
    Panels& panels = deck.panels;
    Finger& finger = deck.gestures.finger;
    if (CurrentMode(deck) == Mode::GestureTutorial) {
        if (!std::exchange(finger.spent, true)) TurnTutorialPage(deck);
    } else if (panels.drawerOn) {
        finger.spent = true;
        panels.drawerOn = panels.open != Panel::None;
        panels.ClosePanel();
    }
}

/// Under a finger that swipes across the table, but not along the chip rack.
void LeaveTrail(Deck& deck, const Touch& touch, float speed) {
    if (speed > kTrailSpeed && IsTableInReach(deck) && !deck.panels.drawerOn &&
        !IsOnRack(deck, touch.position)) {
        deck.pieces.LeaveTrail(touch.position);
    }
}

/// On the table or over what lies on it; the exit screen and the first-run rules take no swipe.
bool IsSwiping(const Deck& deck, const Touch& touch) {
    return deck.gestures.swipe.active && touch.phase == TouchPhase::Moved && !deck.panels.exitScreen &&
           deck.panels.rulesShown;
}

/// One frame of a swiping finger: its trail, a fling that closes what lies open, and the count of a long
/// trail.
void FollowSwipe(Deck& deck, const Touch& touch) {
    Swipe& swipe = deck.gestures.swipe;
    if (!IsSwiping(deck, touch)) {
        swipe.trailCount = 0;
        return;
    }
    const float speed = Heights(deck, touch.Velocity().Length());
    LeaveTrail(deck, touch, speed);
    if (speed > kFlingSpeed && touch.delta.x < 0) FlingLeft(deck);
    if (++swipe.trailCount == kTrailThatLeavesAMark) deck.data.ReportAchievement("leave_a_mark");
}

void Track(Deck& deck, const Touch& touch, float dt) {
    Swipe& swipe = deck.gestures.swipe;
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Canceled) swipe = {};
    if (touch.phase != TouchPhase::Moved) {
        swipe.restTime += dt;
        swipe.active &= swipe.restTime <= kLongestRest;
        return;
    }
    // From before this frame's movement, or a swipe would be the shorter the longer the frames are.
    if (!swipe.active) swipe.start = touch.position - touch.delta;
    swipe.active = Heights(deck, touch.Velocity().Length()) > kSwipeSpeed;
    swipe.end = touch.position;
    swipe.restTime = 0;
}

bool SwipesOverCards(const Deck& deck) {
    if (deck.round.IsSplit()) return RunsBetween(deck, 0.1f, 0.35f) && IsLongerThan(deck, 0.2f);
    return RunsBetween(deck, 0.1f, 0.3f) && IsLongerThan(deck, 0.35f);
}

void Decide(Deck& deck) {
    Gestures& gestures = deck.gestures;
    if (gestures.finger.spent || !IsTableInReach(deck)) return;
    if (CanAct(deck) && SwipesOverCards(deck)) {
        Stand(deck);
        deck.cooldowns.deal = kDealerWaitsAfterSwipe;
    }
    if (deck.round.phase != Phase::Betting || !gestures.swipe.active) return;
    gestures.swipeDifferenceX = SwipesAlongRack(deck) ? gestures.swipe.DifferenceX() : 0;
    if (SwipesAlongRack(deck) && IsLongerThan(deck, kAllInSwipeLength) && CanGoAllIn(deck)) {
        GoAllIn(deck);
        deck.fades.alphaSwipeBar = 1;
    }
}

}  // namespace

void ProcessSwipe(Deck& deck, const Touch* touch, float dt) {
    if (touch) {
        FollowSwipe(deck, *touch);
        Track(deck, *touch, dt);
    }
    if (touch && touch->phase != TouchPhase::Ended) return;
    Decide(deck);
    deck.gestures.swipe = {};
}

bool IsOnRack(const Deck& deck, platform::Vec2 point) {
    return deck.round.phase == Phase::Betting && deck.bankroll.cash > 0 && Heights(deck, point.y) < 0.1f;
}

bool SwipesAlongRack(const Deck& deck) {
    return RunsBetween(deck, -1, 0.2f);
}

}  // namespace table
