#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// The measures of a panel that can slide. Lengths are in screen heights: across from the panel's middle
/// line, and down from the top of the screen.
struct Sheet {
    const View& view;
    Vec2 shift = {};  ///< From its place, in pixels.

    /// A panel that lies `widths` of the screen to the left of its place.
    static Sheet SlidLeft(const View& view, double widths) { return {view, {-widths * view.w, 0}}; }

    Vec2 Point(double across, double down) const {
        return Vec2{view.centerX + across * view.h, down * view.h} + shift;
    }
    Rect Area(double left, double top, double width, double height) const {
        const Vec2 corner = Point(left, top);
        return {corner.x, corner.y, width * view.h, height * view.h};
    }
    Rect Square(double left, double top, double side) const { return Area(left, top, side, side); }
    Rect Centered(double top, double width, double height = 0) const {
        return Area(-width / 2, top, width, height);
    }
    /// For a text that lies on the line `down` and has the room from `left` to `right`.
    Rect Line(double left, double right, double down) const { return Area(left, down, right - left, 0); }

    /// Plain text of this size, made smaller if it is wider than its rectangle.
    Style Text(double size) const {
        return view.styles.label.Sized(platform::RoundToInt(size * view.h)).Fitted();
    }
    /// The same, at the screen's height over `divisor`.
    Style TextOver(int divisor) const { return view.styles.label.Sized(view.h / divisor).Fitted(); }
};

/// Zooms about the middle of the screen by `factor`, and further so that a panel fits a tall screen.
inline platform::Scoped<platform::Affine> ZoomPanel(const View& view, float factor = 1) {
    return view.gui.Zoom(factor * view.deck.data.scaleFactor, {view.centerX, view.h / 2.0});
}

}  // namespace table_screen
