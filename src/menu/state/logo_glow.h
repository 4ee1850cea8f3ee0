#pragma once

#include "platform/maths.h"

namespace menu {

/// The lights of the logo and the play chip, which flash slowly for a while, then quickly, and so on.
class LogoGlow {
public:
    float glowAlpha = 0;

    bool Quick() const { return flashCount_ >= kSlowFlashes; }

    void Update(float dt) {
        flashing_ += dt * (Quick() ? 2.5f : 0.5f);
        if (flashing_ > 1) flashing_ = 0;
        const bool lit = flashing_ > 0.5f;
        if (lit && glowAlpha <= 0.1f) ++flashCount_;
        platform::Ease(glowAlpha, lit ? 0.85f : 0, Quick() ? 11 : 5, dt);
        if (flashCount_ >= kFlashesInCycle) flashCount_ = 0;
    }

    /// The glow goes out just ahead of the logo.
    void FadeWith(float alphaLogo, float dt) {
        glowAlpha = alphaLogo;
        platform::Ease(glowAlpha, -1, 5, dt);
    }

    void Flare() {
        glowAlpha = 1;
        flashCount_ = 1;
    }

private:
    static constexpr int kSlowFlashes = 5;
    static constexpr int kFlashesInCycle = 10;

    float flashing_ = 0;
    int flashCount_ = 0;
};

}  // namespace menu
