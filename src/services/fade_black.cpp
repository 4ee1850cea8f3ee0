/*
 * Keeps a black sprite across scene changes and eases its colour towards clear on every update,
 * until loading the main menu makes it partly opaque again.
 */
#include "services/fade_black.h"

#include <climits>

#include "platform/engine.h"
#include "services/scenes.h"

namespace services {
namespace {

constexpr float kFadeSpeed = 16;
constexpr float kAlphaOnEnteringMenu = 0.3f;
/// Wider than any view, wherever the camera sways.
constexpr platform::Vec2 kVeilSize{80, 80};

}  // namespace

FadeBlack::FadeBlack(platform::Object& object) : Behaviour(object) {
    object.KeepAcrossScenes();
    object.sprite = {engine_.resources.Load("white"), kVeilSize, INT_MAX, platform::kBlack};
}

void FadeBlack::Update(float /*dt*/) {
    // Uses the fixed step and not the frame's time, so the pace follows the number of updates.
    platform::Ease(object_.sprite.color, platform::kClear, kFadeSpeed * 0.25f, platform::kFixedStep);
}

void FadeBlack::OnSceneLoaded(std::string_view scene) {
    if (scene == scene::kMainMenu) object_.sprite.color.a = kAlphaOnEnteringMenu;
}

}  // namespace services
