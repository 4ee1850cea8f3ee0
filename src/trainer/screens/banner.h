#pragma once

#include "trainer/screens/view.h"

namespace trainer {

/// Where a ribbon hangs, in screen heights.
struct BannerPlace {
    double y;
    double height;
    double pivotY;  ///< What it is zoomed about.
};

/// A ribbon across the screen, its text kept clear of the tails and of the screen's edges.
void DrawBanner(const View& view, const BannerPlace& place, float zoom, const platform::Style& style,
                std::string_view text);

}  // namespace trainer
