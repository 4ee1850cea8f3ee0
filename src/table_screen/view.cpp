/*
 * Holds the drawing helpers that the sections share: number texts, buttons, a ribbon, a shade and
 * two pulsing opacities. They draw straight into the current GUI pass, and the pulses depend on
 * the engine's clock alone, so no state is kept between passes.
 */
#include "table_screen/view.h"

#include "services/number_text.h"

namespace table_screen {

std::string View::Grouped(table::Money amount) const {
    return services::GroupedNumber(amount, deck.engine.device.UserLocale());
}

std::string View::Short(table::Money amount) const {
    return services::FormatNumber(amount, deck.language, deck.engine.device.UserLocale());
}

bool View::Click(const Rect& rect, const Style& style, std::string_view text, platform::CallSite site) const {
    const bool pressed = gui.Button(rect, style, text, site);
    if (pressed) deck.sounds.buttonSound.Play();
    return pressed;
}

bool View::ColoredButton(const Rect& rect, Color color, const Style& caption, std::string_view text,
                         platform::CallSite site) const {
    // Read before the colour is set, so that a fade around the button carries over to it, and so
    // that the gloss and the caption can go back to the plain tint.
    const Color tint = gui.CurrentTint();
    const auto colored = gui.Tint(SetAlpha(color, tint.a));
    const bool pressed = gui.Button(rect, styles.button, {}, site);

    const auto plain = gui.Tint(tint);
    gui.Box(rect, styles.buttonGloss);
    const float rim = 0.014f * static_cast<float>(h);
    // With a height of 1000 the rim is 14, so a button that starts at -20 gets its caption at 7,
    // not at -6.
    const float left = std::max(rect.x + rim, rim / 2);
    const float right = std::min(rect.Right() - rim, static_cast<float>(w) - rim / 2);
    const float bottom = std::min(rect.Bottom() - rim / 4, static_cast<float>(h) + rim / 2);
    gui.Label({left, rect.y, right - left, bottom - rect.y}, caption.Fitted(), text);
    return pressed;
}

void View::Banner(const Rect& rect, const Style& style, std::string_view text) const {
    const float tail = 0.45f * rect.height;
    gui.Box(rect, style.Padded({tail, 0, tail, 0.12f * rect.height}).Fitted(), text);
}

void View::ShadeBottom(float alpha) const {
    // The box is made 0.2 h wide and w high, and the quarter turn lays it across the screen from
    // 0.8 h down.
    const Vec2 middle{centerX, 0.9 * h};
    const auto turn = gui.Rotate(-90, middle);
    const auto tint = gui.Tint(SetAlpha(platform::kBlack, alpha));
    gui.Box(Rect::Around(middle, {0.2 * h, w}), styles.whiteGradient);
}

float View::BlinkAlpha(double speed) const {
    return 0.3f + platform::TriangleWave(4 * speed * deck.engine.time.sinceStart, 0.7f);
}

float View::HintAlpha(float peak) const {
    return peak - 0.8f + platform::TriangleWave(1.6 * deck.engine.time.sinceStart, 0.8f);
}

}  // namespace table_screen
