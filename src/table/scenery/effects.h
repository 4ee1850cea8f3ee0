#pragma once

#include <vector>

#include "platform/engine.h"

namespace table {

/// The arrow that points at the hand in play after a split.
class ArrowDeath : public platform::Behaviour {
public:
    /// `parts` are the sprites of its children.
    ArrowDeath(platform::Object& object, std::vector<platform::Sprite*> parts);

    bool die = false;  ///< Set it, and the arrow fades out and destroys itself.

private:
    void Update(float dt) override;
    void ShowAlpha();

    std::vector<platform::Sprite*> parts_;
    float alpha_ = 0;
};

/// Templates for `World::Instantiate`. Each holds its pictures, and its objects end by themselves.
struct TableEffects {
    explicit TableEffects(platform::Resources& resources);

    platform::Template arrow;    ///< Places itself at the main hand; tagged "arrow", with `ArrowDeath`.
    platform::Template refresh;  ///< The sign of a reshuffle; places itself.
    platform::Template spark21;
    platform::Template dust;
    platform::Template trail;
};

/// The menu's decoration. Its sprite's colour tints and fades all of it.
platform::Object& CreateGlows(platform::Engine& engine);
/// The menu's touch ripple, which has a `ParticleSystem`: move it and play that.
platform::Object& CreateRipple(platform::Engine& engine);

}  // namespace table
