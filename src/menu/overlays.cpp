/*
 * Draws the layers that are shared by the screens, in immediate mode: the call that draws a button
 * also reports its press, so input is handled in the middle of drawing. Later calls paint over
 * earlier ones, which puts the chips above the logo and the snow on top. Opacities come from the
 * menu's fades, glow and dialogs, and nothing is kept here between frames.
 */
#include "menu/overlays.h"

#include "menu/dialogs/dialogs.h"

namespace menu {
namespace {

platform::Scoped<platform::Affine> ZoomLogo(const Menu& menu) {
    // Scales about the middle of the top edge, so the logo and the hat stay attached to it at any
    // scale.
    return menu.gui.Zoom(menu.layout.scaleFactor, {menu.layout.mid, 0});
}

void OpenAbout(Menu& menu) {
    menu.toasts.ResetNotifications();
    menu.clientID = menu.engine.analytics.ExternalUserId();
    menu.Show(MenuStage::About);
}

void DrawLogo(Menu& menu) {
    const Layout& at = menu.layout;
    const auto zoom = ZoomLogo(menu);
    const auto tint = menu.Tint(menu.fades.alphaLogo);
    const bool pressed =
        menu.gui.Button(at.Centered(at.h / 16, at.HeightOver(2), at.HeightOver(8)), menu.styles.logo);
    // The logo is drawn on other screens and behind dialogs too, so a press counts only on a
    // settled hub with no dialog open.
    if (pressed && menu.HubReady() && menu.stage == MenuStage::Hub && !AnyDialogOpen(menu.dialogs))
        OpenAbout(menu);

    const auto glow = menu.Tint(
        menu.spin.Pulsing() ? menu.fades.alpha * menu.spin.Pulse() : menu.glow.glowAlpha, kGlowColor);
    menu.gui.Box(at.Centered(0.05625 * at.h, 0.525 * at.h, 1.1 * at.HeightOver(8)), menu.styles.glowText);
}

/// It hangs on the logo's corner.
void DrawChristmasHat(Menu& menu) {
    const Layout& at = menu.layout;
    const auto zoom = ZoomLogo(menu);
    // Show sets fades.alpha to 0, so on the loading screen the hat starts out solid and vanishes
    // as that screen appears: an alpha of 0.25 leaves it at 0.75.
    const auto tint = menu.Tint(menu.stage == MenuStage::Loading ? 1 - menu.fades.alpha : 1);
    const auto turned = menu.gui.Rotate(38, {at.mid + 0.24 * at.h, 0.05 * at.h + 0.25 * at.u});
    menu.gui.Box(Square(at.mid + 0.17 * at.h, 0.23 * at.u, 0.1 * at.h), menu.styles.christmasHat);
}

}  // namespace

void DrawVignette(Menu& menu) {
    const auto tint = menu.Tint(menu.fades.alphaLogo);
    menu.gui.Box({0, 0, menu.layout.w, menu.layout.h}, menu.styles.vignette);
}

void DrawOverlays(Menu& menu) {
    DrawLogo(menu);
    menu.earnedRain.Draw(menu.gui, menu.styles, menu.layout, menu.dialogs.earnedBonus.alpha);
    menu.dailyRain.Draw(menu.gui, menu.styles, menu.layout, menu.dialogs.dailyBonus.alpha);
    if (menu.christmas) DrawChristmasHat(menu);
    const auto tint = menu.Tint(1);
    if (menu.snow) menu.snow->Draw(menu.gui, menu.styles.snow, menu.layout, menu.fades.rot);
}

void DrawDeveloperButtons(Menu& menu) {
    const Layout& at = menu.layout;
    const Style style = menu.styles.black.Get().Sized(at.HeightOver(60)).Fitted();
    const auto button = [&](double x, double width, std::string_view text) {
        return menu.gui.Button({x, 0, width * at.h, 0.03 * at.h}, style, text);
    };
    // Serves as a label; its press is ignored.
    button(at.w - 0.09 * at.h, 0.08, "STG: " + std::to_string(static_cast<int>(menu.stage)));
    // Chips, level and used promo codes are all preferences, so this erases them as well.
    if (button(at.w - 0.16 * at.h, 0.06, "RST")) menu.prefs.DeleteAll();
    if (button(0.01 * at.h, 0.07, "LSET")) {
        menu.sounds.button.Play();
        menu.data.StoreNextLanguage();
    }
    if (button(0.08 * at.h, 0.07, "LVAR")) {
        menu.sounds.button.Play();
        // Changes the language of the running menu, whereas LSET leaves menu.language as it is.
        menu.language = menu.data.UseLanguageAfter(menu.language);
    }
}

}  // namespace menu
