#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/resources.h"

namespace platform {

enum class Font { Sans, Condensed, Serif };

enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// How far across (0, 0.5 or 1) and how far down an anchor lies.
constexpr float AcrossOf(Anchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) / 2;
}
constexpr float DownOf(Anchor anchor) {
    const int row = static_cast<int>(anchor) / 3;
    return static_cast<float>(row) / 2;
}

/// What happens to a text that is larger than its rectangle. A side of 1 pixel or less sets no limit.
enum class Fit {
    Overflow,  ///< It spills out, about its anchor.
    Width,     ///< It is made smaller until it fits the width.
    Box,       ///< It is made smaller until it fits the width and the height.
};

struct TextStyle {
    Font font = Font::Sans;
    float size = 16;  ///< The height of an em, in pixels.
    bool bold = false;
    Color color = kWhite;
    Anchor alignment = Anchor::MiddleCenter;
    bool wordWrap = false;  ///< Needs a rectangle wider than 1 pixel.
    Fit fit = Fit::Overflow;
    bool shadow = true;  ///< A soft dark shadow that lifts the text off its ground.
    bool rich = true;    ///< Tags are obeyed and ornament characters become their symbols.

    bool operator==(const TextStyle&) const = default;
};

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// The look of a GUI element. Styles are values: the modifiers give a changed copy, so that no element
/// leaves a setting behind for the next.
struct Style {
    Picture normal;
    Picture hover;  ///< Shown instead, if there is one, while a finger holds the button.
    TextStyle text;
    Padding padding;

    /// A style that shows the picture `name`.
    static Style Of(Resources& resources, std::string_view name, std::string_view hoverName = {});
    /// A style that shows the picture `name`, and `name` + "Pressed" while it is held.
    static Style OfButton(Resources& resources, std::string_view name);

    Style Sized(double size) const { return With(&TextStyle::size, static_cast<float>(size)); }
    Style InFont(Font font) const { return With(&TextStyle::font, font); }
    Style Bold(bool bold = true) const { return With(&TextStyle::bold, bold); }
    Style Colored(Color color) const { return With(&TextStyle::color, color); }
    Style Aligned(Anchor alignment) const { return With(&TextStyle::alignment, alignment); }
    Style Wrapped(bool wordWrap = true) const { return With(&TextStyle::wordWrap, wordWrap); }
    Style Fitted(Fit fit = Fit::Width) const { return With(&TextStyle::fit, fit); }
    Style Padded(Padding margins) const { return {normal, hover, text, margins}; }

private:
    template <typename T>
    Style With(T TextStyle::*field, T value) const {
        Style changed = *this;
        changed.text.*field = value;
        return changed;
    }
};

}  // namespace platform
