#pragma once

#include "menu/state/stage.h"

namespace menu {

/// Fades aim beyond 1, so that they reach full opacity soon and stay there.
inline constexpr float kFadeTarget = 1.2f;

/// The eased and pulsing values that many screens draw with.
struct Fades {
    float alpha = 0;  ///< Of the screen; it starts again from 0 with each change of screen or dialog.
    float headerAlpha = 0;
    float alphaLogo = 0;
    float alphaArrow = 0;   ///< The pulse of the shop's arrows.
    float alphaNew = 0;     ///< The pulse of the badges.
    float moneyOffset = 0;  ///< How far the balance has risen into view.
    float rot = 0;          ///< A slow turn, in degrees.

    /// `now` is in seconds since the launch.
    void Update(MenuStage stage, double now, float dt);
    /// Whether the screen has faded in far enough for its guarded buttons to act.
    bool Settled() const { return alpha > 0.8f; }
};

}  // namespace menu
