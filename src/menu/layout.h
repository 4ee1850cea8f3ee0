#pragma once

#include "menu/vocabulary.h"

namespace menu {

/// The screen's measures in pixels. Everything is sized from the height and placed from the middle.
struct Layout {
    explicit Layout(platform::PixelSize screen)
        : size(screen),
          h(screen.height),
          w(screen.width),
          u(h / 8),
          mid(w / 2),
          cx(std::floor(mid)),
          scaleFactor(services::PanelZoom(screen)) {}

    platform::PixelSize size;
    double h;
    double w;
    double u;  ///< An eighth of the height.
    double mid;
    double cx;  ///< The middle, on a whole pixel.
    /// Fits panels onto a tall screen. It follows a resize, which the launch's zoom does not.
    float scaleFactor;

    bool Landscape() const { return w > h; }
    Vec2 Center() const { return {mid, h / 2}; }
    /// The height over `divisor`, in whole pixels.
    int HeightOver(int divisor) const { return size.height / divisor; }
    /// A share of the height, to the nearest pixel.
    int Nearest(double share) const { return platform::RoundToInt(share * h); }
    /// A rectangle in the middle of the screen's width.
    Rect Centered(double y, double width, double height = 0) const {
        return {mid - width / 2, y, width, height};
    }
    /// `width`, or as much of it as leaves a margin on a narrow screen.
    double AtMostScreen(double width) const { return std::min(width, 0.94 * w); }
};

constexpr Rect Square(double x, double y, double side) {
    return {x, y, side, side};
}

/// For a centred label at a point, which a fitted style keeps within `width`.
constexpr Rect LineAt(double x, double y, double width) {
    return {x - width / 2, y, width, 0};
}

}  // namespace menu
