/*
 * Lets the flakes fall at one speed, each swaying and turning in its own way, and lifts each back
 * above the screen once it has left the bottom.
 */
#include "menu/state/snow.h"

namespace menu {
namespace {

struct Flake {
    double across;  ///< A share of the width.
    double swayPhase;
    double side;  ///< A share of the height.
    float spin;
};

// Draw indexes this table by the heights, so both need the same number of entries.
constexpr Flake kFlakes[] = {{0.1, 0, 0.05, 2}, {0.25, 0.5, 0.07, -2}, {0.4, 2.5, 0.04, 2},
                             {0.6, 2, 0.06, 2}, {0.75, 1, 0.05, 2},    {0.9, 1.5, 0.03, 2}};
constexpr double kHeightsPerSecond = 0.1;
constexpr double kLap = 1.1;

}  // namespace

void Snow::Update(const Layout& layout, float dt) {
    snowPosY_ += kHeightsPerSecond * layout.h * dt;
    for (double& height : heights_) {
        height += kHeightsPerSecond * dt;
        // A flake just past 1 returns at -0.1, out of sight because the largest is 0.07 high. A
        // lap takes 11 seconds.
        if (height > 1) height -= kLap;
    }
}

void Snow::Draw(platform::Gui& gui, const Style& flake, const Layout& layout, float rot) const {
    for (std::size_t k = 0; k < heights_.size(); ++k) {
        const Flake& shape = kFlakes[k];
        const double x =
            shape.across * layout.w + 0.06 * layout.h * std::sin(snowPosY_ / 75 + shape.swayPhase);
        const Rect rect = Square(x, heights_[k] * layout.h, shape.side * layout.h);
        // The pivot is the middle of the left edge, so the flake swings around it.
        const auto turned = gui.Rotate(shape.spin * rot, {rect.x, rect.Center().y});
        gui.Box(rect, flake);
    }
}

}  // namespace menu
