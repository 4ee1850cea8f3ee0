#pragma once

#include "menu/vocabulary.h"

namespace menu {

/// The scroll of a long text, which follows the finger and glides to a stop.
struct Scroller {
    float position = 0;  ///< In pixels.
    float lastScrollSpeed = 0;

    void Update(const platform::Input& input, float dt) {
        const auto& touch = input.FirstTouch();
        if (!touch) {
            Ease(lastScrollSpeed, 0, 5, dt);
            position += 2.5f * lastScrollSpeed;
        } else if (touch->phase == TouchPhase::Moved) {
            lastScrollSpeed = touch->delta.y;
            position += 3 * lastScrollSpeed;
        }
    }
};

}  // namespace menu
