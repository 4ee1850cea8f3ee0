#pragma once

#include "platform/game_time.h"
#include "platform/maths.h"

namespace trainer {

/// The black overlay between the table and the trainer's screens.
struct Dimmer {
    static constexpr float kBehindInstructions = 0.45f;
    static constexpr float kBehindExitDialog = 0.6f;

    float alphaBlack = 0;
    float fadeBlackTarget = kBehindInstructions;

    /// Once a frame, however long that is.
    void Step() { platform::Ease(alphaBlack, fadeBlackTarget, 5, platform::kFixedStep); }
};

/// The opacity of each screen of the drill. A screen fades in, and vanishes at once.
struct Fades {
    float alphaGUI = 0;  ///< The timer and the points.
    float alphaAnswers = 0;
    float alphaLose = 0;
    float alphaExit = 0;

    void Step(bool exitScreen, bool gameOver, float dt) {
        if (exitScreen) return FadeIn(alphaExit, dt);
        alphaExit = 0;
        FadeIn(alphaGUI, dt);
        if (gameOver) {
            alphaAnswers = 0;
            FadeIn(alphaLose, dt);
        } else {
            alphaLose = 0;
            FadeIn(alphaAnswers, dt);
        }
    }

private:
    /// Aims beyond 1, so as to get there.
    static void FadeIn(float& alpha, float dt) { platform::Ease(alpha, 1.2f, 4, dt); }
};

}  // namespace trainer
