#pragma once

#include "menu/state/page_gestures.h"

namespace menu {

/// A row of pages that slides to the one asked for.
struct Pager {
    int lastPage = 0;
    float slideRate = 0;
    int target = 0;
    float position = 0;  ///< In pages.
    PageGestures gestures;

    void Turn(int pages) { target = std::clamp(target + pages, 0, lastPage); }
    void Slide(float dt) { Ease(position, static_cast<float>(target), slideRate, dt); }
    void Rewind() { *this = {lastPage, slideRate}; }
    /// How many pages to the right of the middle `page` lies.
    float Offset(int page) const { return static_cast<float>(page) - position; }
};

}  // namespace menu
