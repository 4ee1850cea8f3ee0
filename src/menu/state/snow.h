#pragma once

#include <array>

#include "menu/layout.h"

namespace menu {

/// Six flakes that drift down the screen and come back at its top.
class Snow {
public:
    void Update(const Layout& layout, float dt);
    /// The flakes turn with `rot`.
    void Draw(platform::Gui& gui, const Style& flake, const Layout& layout, float rot) const;

private:
    double snowPosY_ = 0;  ///< How far all have fallen, in pixels.
    /// The top of each, in heights of the screen.
    std::array<double, 6> heights_{0.2, -0.1, 0.62, -0.4, 0.38, 0.8};
};

}  // namespace menu
