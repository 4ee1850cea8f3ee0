/*
 * Draws the pieces that menu screens and dialogs share: titles, the balance, toasts, boards,
 * scrolling text and buttons. Each function works out its rectangles from the layout, takes its
 * opacity and motion from the menu's state, and draws at once. Those with buttons also report or
 * act on a press in the same call, so a button exists only in frames that draw it.
 */
#include "menu/widgets.h"

#include "menu/dialogs/dialogs.h"
#include "platform/utf8.h"
#include "services/number_text.h"

namespace menu {
namespace {

constexpr Localized kNoConnection{"İnternet bağlantını kontrol et!",
                                  "Check your internet connection!",
                                  "¡Verifica tu conexión a Internet!",
                                  "Verifique a ligação à Internet!",
                                  "Vérifiez votre connection Internet!",
                                  "Проверьте свое интернет подключение!",
                                  "检查您的互联网连接！",
                                  "インターネット接続を確かめてください。"};
constexpr std::string_view kEnglishNoConnectionOnHub = "Check your Internet connection!";

/// Whether a toast of this kind may show over what is drawn now. The screens that draw toasts show both
/// kinds, but an item shop raises none of its own and shows only a lost connection. A dialog shows only the
/// toast that would otherwise run out unseen under it.
bool MayShowToast(const Menu& menu, ToastTimers::Kind kind) {
    const Dialogs& dialogs = menu.dialogs;
    const Dialog* shown = ShownDialog(dialogs);
    // The strip that invites to the other games may find no connection.
    if (shown == &dialogs.dailyBonus) return menu.economy.showInstallTip;
    // A promo code's confirmation comes with its bonus.
    if (shown == &dialogs.earnedBonus) return menu.stage == MenuStage::Bonuses;
    if (shown) return false;
    return !IsItemShop(menu.stage) || kind == ToastTimers::Kind::NoConnection;
}

std::string_view ToastText(const Menu& menu) {
    // An error brings its own text, whereas a lost connection is put into words here, with a
    // spelling of its own on the English hub.
    if (menu.toasts.Shown() == ToastTimers::Kind::Error) return menu.toasts.ErrorText();
    return menu.stage == MenuStage::Hub && menu.InEnglish() ? kEnglishNoConnectionOnHub
                                                            : kNoConnection[menu.language];
}

/// Beside `view`, if it shows only a part of a text `height` high.
void DrawScrollBar(Menu& menu, const Rect& view, float height) {
    // A text that fits needs no bar. This also keeps `shown` below 1.
    if (height <= view.height) return;
    const double h = menu.layout.h;
    // For a view 500 high and a text 2000 high this is 0.25: the bar is 125 high, and at a scroll
    // position of 1000 it starts 250 below the view's top.
    const float shown = view.height / height;
    // Scaled by the alpha in force, so that the bar fades together with its surroundings.
    const auto tint = menu.Tint(0.7f * menu.gui.CurrentTint().a, kGlowColor);
    menu.gui.Box(
        {view.Right() + 0.008 * h, view.y + menu.scroll.position * shown, 0.004 * h, view.height * shown},
        menu.styles.white);
}

}  // namespace

// Reaches 0 when the fade reaches its target. While the fade is 0.5 short of it, on a screen 1000
// high, the title is 25 pixels up.
double TitleSlide(const Menu& menu) {
    return (kFadeTarget - menu.fades.alpha) * 0.05 * menu.layout.h;
}

void DrawTitle(Menu& menu, std::string_view title, double width, bool slides) {
    const Layout& at = menu.layout;
    const auto tint = menu.Tint(menu.fades.headerAlpha);
    menu.gui.Label(
        at.Centered(1.43 * at.u - (slides ? TitleSlide(menu) : 0), width * at.h, kPlateHeight * at.h),
        menu.styles.EarnChipHeader(), title);
}

void DrawBalance(Menu& menu) {
    const Layout& at = menu.layout;
    const std::string balance =
        services::GroupedNumber(menu.economy.Balance(), menu.engine.device.UserLocale());
    // Characters rather than bytes, since a locale may group digits with a separator that takes
    // several bytes in UTF-8.
    const auto characters = static_cast<double>(platform::CharacterCount(balance));
    // It stays clear of the buttons in the corners.
    const double width = std::min((0.0095 * characters + 0.18) * at.h, at.w - 0.19 * at.h);
    menu.gui.Label(
        at.Centered((8.63 - menu.fades.moneyOffset) * at.u - 0.02 * at.h, width, kPlateHeight * at.h),
        menu.styles.EarnChipHeader().InFont(platform::Font::Sans),
        SizeTag(at.HeightOver(45), std::string(services::MoneyUnit(menu.language)) + " ") + balance);
}

Rect LeftCorner(const Layout& layout) {
    return Square(0.01 * layout.h, 0.91 * layout.h, 0.08 * layout.h);
}

void DrawBackButton(Menu& menu, Guard guard) {
    Rect corner = LeftCorner(menu.layout);
    // Mirrors the left corner: on a screen 500 by 1000, 10 to 90 becomes 410 to 490.
    corner.x = static_cast<float>(menu.layout.w) - corner.Right();
    // The button comes first in the condition, so it is drawn even while the guard makes a press
    // do nothing.
    if (menu.gui.Button(corner, menu.styles.backButton) && (guard == Guard::None || menu.fades.Settled()))
        menu.GoBack();
}

void DrawToast(Menu& menu, double y) {
    const ToastTimers::Kind kind = menu.toasts.Shown();
    if (kind == ToastTimers::Kind::None || !MayShowToast(menu, kind)) return;
    const Layout& at = menu.layout;
    const auto tint = menu.Tint(menu.toasts.Alpha());
    menu.gui.Label(at.Centered(y, std::min(0.9 * at.w, 0.7 * at.h), 0.05 * at.h), menu.styles.Notification(),
                   ToastText(menu));
}

void DrawTopToast(Menu& menu) {
    DrawToast(menu, 0.05 * menu.layout.u);
}

void DrawBoard(Menu& menu, double y, double height, std::string_view text, double textSize,
               double textBottom) {
    const Layout& at = menu.layout;
    // The text starts this far under the board's top edge, so `textBottom` has to lie below it for
    // the text to have any room.
    const double textTop = y + 0.03 * at.h;
    menu.gui.Box(at.Centered(y, at.h / 2, height), menu.styles.rate);
    menu.gui.Label(at.Centered(textTop, 0.4 * at.h, textBottom - textTop),
                   menu.styles.InsuranceBox().Sized(at.Nearest(textSize)), text);
}

void DrawScrollingText(Menu& menu, const Rect& pane, const Style& style, std::string_view text) {
    const double margin = 0.02 * menu.layout.h;
    // The margin is whole at the sides and three quarters at top and bottom: 20 and 15 pixels on a
    // height of 1000. The scroll bar stands in the right one, from 8 to 12 pixels beside the view.
    const Rect view = Rect::Around(pane.Center(), {pane.width - 2 * margin, pane.height - 1.5 * margin});
    menu.gui.Box(pane, menu.styles.statsBox);
    // Stored before the bar is drawn, so that the bar matches the text in this frame.
    menu.scroll.position = menu.gui.ScrollView(view, style, text, menu.scroll.position);
    // Measured wrapped and at the view's width, because the height depends on where the lines
    // break.
    DrawScrollBar(menu, view, menu.gui.TextHeight(text, style.Wrapped(), view.width));
}

Answer AskYesOrNo(Menu& menu, double y, double side, double gap) {
    // Both buttons are drawn before either answer is returned; leaving early on a yes would drop
    // the other for a frame. With the middle at 300, a gap of 20 and a side of 80, they span 200
    // to 280 and 320 to 400.
    const bool yes = menu.gui.Button(Square(menu.layout.mid - gap - side, y, side), menu.styles.insuranceYes);
    const bool no = menu.gui.Button(Square(menu.layout.mid + gap, y, side), menu.styles.insuranceNo);
    if (yes) return Answer::Yes;
    return no ? Answer::No : Answer::None;
}

bool YesButton(Menu& menu, double y, double side) {
    return menu.gui.Button(menu.layout.Centered(y, side, side), menu.styles.insuranceYes);
}

void DrawSunburst(Menu& menu, Vec2 center, double side, float spin, float alpha) {
    const auto tint = menu.Tint(alpha, kGlowColor);
    // A `spin` of 0 keeps the rays still, and a negative one turns them the other way.
    const auto turned = menu.gui.Rotate(spin * menu.fades.rot, center);
    menu.gui.Box(Rect::Around(center, {side, side}), menu.styles.sunburst);
}

}  // namespace menu
