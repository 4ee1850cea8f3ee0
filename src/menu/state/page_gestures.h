#pragma once

#include "menu/layout.h"

namespace menu {

/// Reads the touches that turn pages. Each answer is +1 for the next page, -1 for the one before, or 0, and
/// each must be asked for in every frame.
class PageGestures {
public:
    /// A tap that begins and ends at the same side of the screen.
    int EdgeTap(const platform::Input& input, const Layout& layout);
    /// A sideways movement faster than `speed` screen heights a second, once in a touch.
    int Flick(const platform::Input& input, const Layout& layout, double speed);
    /// The same, but only over the middle of the screen, where the pages lie.
    int FlickOnPage(const platform::Input& input, const Layout& layout, double speed);

private:
    int intent_ = 0;
    bool scrollDone_ = false;
};

inline constexpr double kPageFlickSpeed = 1.25;

}  // namespace menu
