/*
 * Advances the shared fades and pulses once a frame, choosing by the stage which of them rise and
 * which fall.
 */
#include "menu/state/fades.h"

#include "platform/maths.h"

namespace menu {
namespace {

using platform::Ease;
using platform::EaseOrDrop;
using platform::TriangleWave;

constexpr float kDegreesPerSecond = 10;

}  // namespace

void Fades::Update(MenuStage stage, double now, float dt) {
    rot += kDegreesPerSecond * dt;
    // The badges pulse between 0.2 and 1.1, so they never vanish entirely.
    alphaNew = 0.2f + TriangleWave(now, 0.9f);
    Ease(alpha, kFadeTarget, 3, dt);
    EaseOrDrop(headerAlpha, stage != MenuStage::Hub && stage != MenuStage::Loading, kFadeTarget, 3, dt);
    EaseOrDrop(moneyOffset, stage == MenuStage::Awards || stage == MenuStage::Bonuses, 1, 6, dt);
    EaseOrDrop(alphaArrow, IsItemShop(stage), TriangleWave(now, 1), 5, dt);
    if (stage == MenuStage::Loading) {
        // Aiming below 0 lets the logo disappear fully instead of only nearing 0.
        Ease(alphaLogo, -0.1f, 5, dt);
    } else if (alphaLogo < 1.1f) {
        Ease(alphaLogo, kFadeTarget, 3, dt);
    }
}

}  // namespace menu
