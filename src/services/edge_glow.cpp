/*
 * Draws the same upright strip four times, each turned about a screen corner, so that its left,
 * opaque side comes to lie along an edge.
 */
#include "services/edge_glow.h"

namespace services {

void DrawEdgeGlow(platform::Gui& gui, const platform::Style& gradient, platform::PixelSize screen,
                  int thickness) {
    const auto edge = [&](platform::Vec2 corner, float degrees, int length) {
        const auto turned = gui.Rotate(degrees, corner);
        gui.Box({corner.x, corner.y, thickness, length}, gradient);
    };
    edge({0, 0}, 0, screen.height);
    edge({screen.width, 0}, 90, screen.width);
    edge({screen.width, screen.height}, 180, screen.height);
    edge({0, screen.height}, -90, screen.width);
}

}  // namespace services
