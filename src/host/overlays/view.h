#pragma once

#include "platform/gui.h"
#include "services/language.h"

namespace host {

/// Overlays are laid out on a page of this size, which is scaled to fit the window.
inline constexpr platform::PixelSize kPage{540, 960};
inline constexpr platform::Vec2 kPageCenter{kPage.width / 2, kPage.height / 2};
inline constexpr platform::Color kGold = platform::Color::Hex(0xfdd017);
/// Covers the window, whatever its shape.
inline constexpr platform::Rect kWholeWindow{-20000, -20000, 40000, 40000};

/// What a view is made with.
struct ViewContext {
    platform::Resources& resources;
    services::LanguageIndex language;
    const platform::Locale& locale;
};

/// Something of the host's that covers the paused game and takes all input. The back key closes it.
class View {
public:
    virtual ~View() = default;

    /// Once a frame. `wheel` is how many notches the mouse wheel has turned upwards.
    virtual void Update(const platform::Input& input, float seconds, float wheel) = 0;
    virtual void OnGui(platform::Gui& gui) = 0;
    /// After the game has been resumed.
    virtual void OnClosed() {}

    void Close() { closed_ = true; }
    bool IsClosed() const { return closed_; }

private:
    bool closed_ = false;
};

/// Rises from 0 to 1 between two moments, fast at first and gently at the end.
constexpr float EaseOut(float time, float from, float to) {
    const float left = 1 - platform::Clamp01((time - from) / (to - from));
    return 1 - left * left * left;
}

}  // namespace host
