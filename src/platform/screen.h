#pragma once

#include <optional>

#include "platform/geometry.h"

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The area that the game lays itself out on: the window, unless the scene has frozen its size.
class Screen {
public:
    explicit Screen(PixelSize window) : window_(window) {}

    PixelSize Size() const { return frozen_.value_or(window_); }
    int Width() const { return Size().width; }
    int Height() const { return Size().height; }
    /// Between GUI points (from the top left) and screen points (from the bottom left), either way.
    Vec2 FlipY(Vec2 point) const { return {point.x, static_cast<float>(Height()) - point.y}; }

    /// Keeps the present size until the next scene; the picture is then scaled to fit a resized window.
    void Freeze() { FreezeAt(Size()); }
    void FreezeAt(PixelSize size) { frozen_ = size; }
    void Thaw() { frozen_.reset(); }

    void SetWindowSize(PixelSize size) { window_ = size; }
    /// From GUI points to the window's pixels.
    Affine ToWindow() const;

private:
    PixelSize window_;
    std::optional<PixelSize> frozen_;
};

}  // namespace platform
