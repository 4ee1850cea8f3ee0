#include "menu/screens/screens.h"
#include "services/number_text.h"

namespace menu {
namespace {

/// English has a second line as well.
constexpr Localized kSpin{"ÇEVİR!", "SPIN", "GIRAR!", "GIRAR!", "TOURNER!", "ПРЯСТЬ!", "纺！", "紡ぐ！"};
constexpr PerLanguage<int> kSpinDivisor{27, 27, 27, 27, 35, 35, 35, 35};

/// The upper left corners of the lights round the rim, in eighths of the height, across from the middle.
constexpr Vec2 kRimLights[] = {{-0.81, 1.7}, {0.23, 1.7},  {0.75, 2.6},
                               {0.23, 3.5},  {-0.83, 3.5}, {-1.32, 2.6}};

/// A finger that moved faster than this as it let go of the chip threw the wheel, in degrees a frame.
constexpr float kFastestTap = 0.25f;

/// A finger that lets go of the chip presses it only if it tapped it, rather than threw the wheel or left it
/// turning.
bool Thrown(const SpinWheel& wheel) {
    const auto& letGo = wheel.JustLetGo();
    return letGo && (std::abs(letGo->fingerSpeed) >= kFastestTap || letGo->wasTurning);
}

Vec2 Pivot(const Layout& at) {
    return {at.cx, 2.9 * at.u};
}

/// `side` is in eighths of the height.
Rect AroundPivot(const Layout& at, double side) {
    return Rect::Around(Pivot(at), {side * at.u, side * at.u});
}

/// The chip with the room that its shadow and lights take.
Rect Surround(const Layout& at) {
    return AroundPivot(at, 3.0976);
}

void DrawChip(Menu& menu) {
    const auto turned = menu.gui.Rotate(menu.wheel.Angle(), Pivot(menu.layout));
    if (menu.gui.Button(AroundPivot(menu.layout, 2.2), menu.styles.play) && menu.HubReady() &&
        !Thrown(menu.wheel))
        menu.PressPlay();
}

void DrawLights(Menu& menu) {
    const Layout& at = menu.layout;
    const float angle = menu.wheel.Angle();
    const auto turned = menu.gui.Rotate(angle, Pivot(at));
    if (menu.spin.Pulsing()) {
        const auto tint = menu.Tint(menu.fades.alpha * menu.spin.Pulse(), kGlowColor);
        for (const Vec2 light : kRimLights)
            menu.gui.Box(Square(at.cx + light.x * at.u, light.y * at.u, 0.6 * at.u), menu.styles.playGlow);
        return;
    }
    const auto tint = menu.Tint(menu.glow.glowAlpha * 1.5f * menu.fades.alpha, kLightColor);
    const auto chasing = menu.gui.Rotate(menu.glow.Quick() ? -100 * angle : 0, Pivot(at));
    menu.gui.Box(Surround(at),
                 menu.glow.Quick() ? menu.styles.playGlowCircleHalf : menu.styles.playGlowCircle.Get());
}

void DrawHalo(Menu& menu) {
    if (menu.wheel.Glow() <= 0.1f) return;
    const auto tint = menu.Tint(
        menu.fades.alpha * (menu.spin.Pulsing() ? menu.spin.Pulse() : menu.wheel.Glow()), kGlowColor);
    menu.gui.Box(AroundPivot(menu.layout, 3), menu.styles.glow);
}

void DrawPromptHand(Menu& menu) {
    const Layout& at = menu.layout;
    const auto turned = menu.gui.Rotate(platform::Repeat(2.7 * menu.fades.rot, 36), Pivot(at));
    menu.gui.Box({at.cx + 0.9 * at.u, 2.25 * at.u, 0.85 * at.h / 11, 0.57 * at.h / 11}, menu.styles.hand);
}

void DrawSpinPrompt(Menu& menu) {
    const Layout& at = menu.layout;
    const auto tint =
        menu.Tint(platform::TriangleWave(1.5 * menu.fades.rot, 10) / 10 * std::min(menu.fades.alpha, 1.0f));
    DrawPromptHand(menu);

    const auto zoom = menu.gui.Zoom(menu.layout.scaleFactor, {at.cx + 0.2 * at.u, 1.7 * at.u});
    const int size = at.HeightOver(kSpinDivisor[menu.language]);
    const Style style = menu.styles.EarnChipLabel().Sized(size).Aligned(Anchor::MiddleLeft).Fitted();
    const auto line = [&](double x, double y) {
        return Rect(at.cx + x * at.u, y * at.u, (2.1 - x) * at.u, 0);
    };
    if (!menu.InEnglish()) {
        menu.gui.Label(line(1.1, 1.9), style, kSpin[menu.language]);
        return;
    }
    menu.gui.Label(line(1.21, 1.82), style.Colored(platform::kLimeInk).Bold(), kSpin[menu.language]);
    menu.gui.Label(line(1.21, 2.07), style.Sized(size / 2.2), "FOR <b>BONUS!</b>");
}

void DrawTriangle(Menu& menu) {
    const Layout& at = menu.layout;
    const Color color =
        platform::kWhite + (kGlowColor - platform::kWhite) * platform::Clamp01(menu.wheel.Excitement());
    const auto tint = menu.Tint(menu.fades.alpha, color);
    menu.gui.Box(Square(at.cx - 0.34 * at.u, 2.45 * at.u, 0.9 * at.u), menu.styles.trianglePlay);
}

/// What the spin would pay if it ended now, over a faint money sign.
void DrawWinnings(Menu& menu) {
    const Layout& at = menu.layout;
    const float factor = menu.spin.factor;
    const Color color{1, 1, 1 - 3 * (factor - 1)};
    const int size = at.HeightOver(27);
    const auto faint = menu.Tint(menu.fades.alpha / 5, color);
    menu.gui.Label(Rect::At(Pivot(at)), menu.styles.EarnChipLabel().Sized(size * 4).Bold(),
                   services::MoneyUnit(menu.language));

    const auto full = menu.Tint(menu.fades.alpha, color);
    const auto pulse = menu.gui.Zoom(factor * factor, Pivot(at));
    menu.gui.Label(LineAt(at.cx, Pivot(at).y, 0.95 * at.u),
                   menu.styles.EarnChipLabel().Sized(size / 0.85).Bold().Fitted(),
                   "+" + menu.FormatNumber(menu.economy.Payout(menu.spin.spinBonus)));
}

}  // namespace

void DrawPlayChip(Menu& menu) {
    menu.wheel.Uncover();
    DrawChip(menu);
    menu.gui.Box(Surround(menu.layout), menu.styles.playShadow);
    DrawLights(menu);
    DrawHalo(menu);
    if (menu.spin.Paying()) {
        DrawWinnings(menu);
        return;
    }
    if (menu.spin.available) DrawSpinPrompt(menu);
    DrawTriangle(menu);
}

}  // namespace menu
