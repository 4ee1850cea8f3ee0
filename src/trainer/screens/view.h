#pragma once

#include "platform/gui.h"
#include "services/language.h"
#include "trainer/theme.h"

namespace trainer {

inline constexpr platform::Color kGold = platform::Color::Hex(0xfdd017);

/// What a screen is drawn with, for the length of one GUI pass. The trainer is laid out in screen heights.
struct View {
    platform::Gui& gui;
    const Styles& styles;
    services::LanguageIndex language;
    int w;
    int h;
    float scaleFactor;

    /// From screen heights to pixels. `x` counts from the middle of the screen, `y` from its top.
    platform::Vec2 Point(double x, double y) const { return {w / 2.0 + x * h, y * h}; }
    platform::Rect Area(double x, double y, double width, double height) const {
        const platform::Vec2 corner = Point(x, y);
        return {corner.x, corner.y, width * h, height * h};
    }
    platform::Rect Centered(double y, double width, double height) const {
        return Area(-width / 2, y, width, height);
    }
    /// The screen's width, in screen heights.
    double Width() const { return static_cast<double>(w) / h; }
    /// Zooms about the point at `y` on the screen's middle line.
    platform::Scoped<platform::Affine> Zoom(float factor, double y) const {
        return gui.Zoom(factor, Point(0, y));
    }
};

}  // namespace trainer
