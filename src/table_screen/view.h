#pragma once

#include <string>
#include <string_view>

#include "platform/gui.h"
#include "table/deck.h"
#include "table_screen/styles.h"

namespace table_screen {

using platform::Anchor;
using platform::Color;
using platform::Rect;
using platform::Vec2;
using services::Localized;
using services::PerLanguage;

inline constexpr Color kColorGreen = Color::Bytes(27, 154, 50);
inline constexpr Color kColorRed = Color::Bytes(196, 31, 46);
inline constexpr Color kColorBlue = Color::Bytes(8, 115, 161);
inline constexpr Color kColorPurple = Color::Bytes(199, 40, 180);
inline constexpr Color kColorOrange = Color::Bytes(255, 121, 0);
inline constexpr Color kColorBlack = Color::Bytes(50, 50, 50);
inline constexpr Color kColorGold = Color::Hex(0xfdd017);

/// The width of a 10:16 screen, in heights.
inline constexpr double kColumn = 0.625;

/// What every section of the screen draws with, for the length of one GUI pass.
struct View {
    platform::Gui& gui;
    table::Deck& deck;
    const Styles& styles;

    // The screen, and the units that it is laid out in, in pixels.
    const int w = deck.engine.screen.Width();
    const int h = deck.engine.screen.Height();
    const double centerX = w / 2.0;
    const double eighth = h / 8.0;
    const double column = kColumn * h;

    /// The text, or the size, of the player's language.
    template <typename T, services::LanguageIndex Fallback>
    const T& operator()(const PerLanguage<T, Fallback>& values) const {
        return values[deck.language];
    }
    /// "12,345".
    std::string Grouped(table::Money amount) const;
    /// "12.3K".
    std::string Short(table::Money amount) const;

    /// A button that clicks when it is pressed.
    bool Click(const Rect& rect, const Style& style, std::string_view text = {},
               platform::CallSite site = platform::CallSite::Here()) const;
    /// The plain button in `color`, under a white caption that is made to fit the part of it on the screen.
    bool ColoredButton(const Rect& rect, Color color, const Style& caption, std::string_view text,
                       platform::CallSite site = platform::CallSite::Here()) const;
    /// A ribbon with its text on the band, made smaller if it would reach the tails.
    void Banner(const Rect& rect, const Style& style, std::string_view text) const;
    /// Darkens the bottom fifth of the screen, towards its edge.
    void ShadeBottom(float alpha) const;

    /// The zoom of a banner that has grown to `scale`, with its slow pulse.
    float Pulsing(float scale, float depth = 0.02f) const { return scale + depth * deck.zooms.sinusWave; }
    /// For a warning: 0.3 to 1 and back, three times a second at full `speed`.
    float BlinkAlpha(double speed = 1) const;
    /// For a hint: from 0.8 below `peak` up to it and back, once a second.
    float HintAlpha(float peak) const;
};

}  // namespace table_screen
