/*
 * Draws the level badge near a corner of the screen, with a ring that follows the points and a
 * button that bears the level's number. `Update` eases scale, turn and zoom back to rest, so `Pop`
 * and `RotateOnce` need only push them away from it. `OnGui` reads the same transform, which keeps
 * the number on the badge.
 */
#include "table/objects/life_bar.h"

#include "table/deck.h"
#include "table/scenery/felt.h"

namespace table {
namespace {

using platform::Ease;
using platform::Vec2;

constexpr float kRestScale = 0.3f;
constexpr float kPopScale = 0.37f;
// Divided by the resting scale, so that the badge measures 0.71 at rest and about 0.88 just after
// a pop.
constexpr Vec2 kSize = Vec2{0.71f, 0.71f} * (1 / kRestScale);
constexpr platform::Color kCapColor = platform::Color::Bytes(21, 225, 0);

}  // namespace

LifeBar::LifeBar(platform::Object& object, const Deck& deck)
    : Behaviour(object), deck_(deck), ring_(engine_.world.Create({}, &object)) {
    const std::string badge(deck.theme.levelBadge);
    object.sprite = {engine_.resources.Load(badge), kSize, kEffectOrder - 2};
    ring_.sprite = {engine_.resources.Load(badge + "Ring"), kSize, kEffectOrder - 1};

    const int height = engine_.screen.Height();
    // Both distances are parts of the height, so the gap to the corner doesn't depend on how wide
    // the screen is.
    object.transform.position =
        engine_.world.ScreenToWorld({engine_.screen.Width() - 0.04 * height, 0.96 * height});
    object.transform.scale = {kRestScale, kRestScale};
}

void LifeBar::Pop() {
    viewPoints_ = 0;
    object_.transform.scale = {kPopScale, kPopScale};
}

void LifeBar::RotateOnce() {
    factor_ = 2;
    // It eases back to upright, clockwise.
    object_.transform.angle += 360;
}

void LifeBar::Update(float dt) {
    Ease(object_.transform.scale, {kRestScale, kRestScale}, 2, dt);
    Ease(object_.transform.angle, 0, 4, dt);
    Ease(factor_, 1, 5, dt);
    Ease(viewPoints_, deck_.levels.viewPoints, 5, dt);
    const auto needed = static_cast<float>(deck_.levels.PointsNeeded());
    // No points give a cutoff of 1, half of those needed 0.51 and all of them 0.02; the clamp
    // catches a view beyond that.
    ring_.sprite.material.cutoff = platform::Clamp01(1 - 0.98f * viewPoints_ / needed);
}

void LifeBar::OnGui(platform::Gui& gui) {
    const Levels& levels = deck_.levels;
    const bool dimmed = !deck_.panels.rulesShown || deck_.panels.exitScreen;
    const float alpha = deck_.bankroll.bankrupt ? 0 : dimmed ? 0.1f : 1;
    const int height = engine_.screen.Height();
    const Vec2 center = engine_.world.WorldToGui().Apply(object_.transform.position);
    const auto style = platform::Style().Sized(std::floor((levels.AtCap() ? 0.016 : 0.021) * height)).Bold();

    const auto tint = gui.Tint(SetAlpha(levels.AtCap() ? kCapColor : platform::kWhite, alpha));
    // The number exaggerates the pop fourfold: 0.07 of extra scale zooms it by 1.28. `factor_`
    // multiplies this, so a turn starts at twice the size.
    const auto zoom = gui.Zoom(((object_.transform.scale.x - kRestScale) * 4 + 1) * factor_, center);
    const auto square = platform::Rect::Around(center, {0.05 * height, 0.05 * height});
    if (gui.Button(square, style, std::to_string(levels.level))) {
        deck_.sounds.buttonSound.Play();
        RotateOnce();
    }
}

}  // namespace table
