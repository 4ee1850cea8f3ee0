#pragma once

#include "platform/geometry.h"

namespace table {

/// A stroke of the finger, in pixels from the bottom left. It starts where the finger became fast.
struct Swipe {
    platform::Vec2 start{-1000, -1000};
    platform::Vec2 end{-1000, -1000};
    bool active = false;  ///< The finger is fast.
    float restTime = 0;   ///< Since it last moved.
    int trailCount = 0;

    float DifferenceX() const { return end.x - start.x; }
};

/// The present touch, or else the last one.
struct Finger {
    float touchTime = 0;
    float holdTime = 0;     ///< On the bet.
    bool onButton = false;  ///< It is a press, and so neither a knock nor half of a double tap.
    bool spent = false;     ///< It has closed a panel or turned a page, and makes no move in the game.
    int intent = 0;         ///< On the exit screen, the edge that it came down on: -1 left, 1 right.
};

struct Gestures {
    Swipe swipe;
    float swipeDifferenceX = 0;  ///< The length of the last swipe, for the meter.
    Finger finger;

    float doubleTapTimer = 0;  ///< What is left of the time for two taps.
    int tapCount = 0;

    float lastFrameAcceleration = 0;
    float compensateSecs = 0;  ///< Swings are ignored while this runs: they are the hand coming back.
};

}  // namespace table
