/*
 * Fits the layout area into the window, centred and undistorted.
 */
#include "platform/screen.h"

#include <algorithm>

namespace platform {

Affine Screen::ToWindow() const {
    const Vec2 window{window_.width, window_.height};
    const Vec2 size{Width(), Height()};
    // The smaller ratio wins: 800 x 600 in 1600 x 900 gets 1.5, with 200 left at each side.
    const float scale = std::min(window.x / size.x, window.y / size.y);
    const Vec2 margin = (window - size * scale) * 0.5f;
    return Affine::Translation({std::floor(margin.x), std::floor(margin.y)}) *
           Affine::Scaling({scale, scale});
}

}  // namespace platform
