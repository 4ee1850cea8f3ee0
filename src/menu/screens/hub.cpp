/*
 * Draws the main menu and handles its presses: each button is painted and tested in the same call.
 * A press leads on through menu.Show or one of the menu's Press methods, and the buttons here that
 * open another screen obey only while menu.HubReady() holds. The flags in menu.checkedOut decide
 * which buttons still wear a badge, and menu.spin decides whether the edge flash and the countdown
 * appear.
 */
#include "menu/screens/screens.h"
#include "menu/widgets.h"
#include "services/edge_glow.h"

namespace menu {
namespace {

// English has small capitals: each word's tail is filled in.
constexpr LocalizedOrTurkish kCountingLabel{
    "KART\nSAYMA",   "C%1\nC%2", "CONTEO\nDE CARTAS",       "CONTAGEM\nDE CARTAS", "COMPTER\nLES CARTES",
    "ПОДСЧЕТ\nКАРТ", "算牌",     "カード・\nカウンティング"};
constexpr LocalizedOrTurkish kAwardLabel{"ÖDÜLLER", "A%1",     "PREMIOS", "PRÉMIOS",
                                         "PRIX",    "НАГРАДЫ", "奖项",    "受賞暦"};
constexpr LocalizedOrTurkish kShopLabel{"DÜKKAN",   "S%1",     "TIENDA", "LOJA",
                                        "BOUTIQUE", "МАГАЗИН", "商店",   "ショップ"};
constexpr PerLanguage<int> kLabelDivisor{32, 29, 35, 32, 32, 32, 29, 32};

constexpr Localized kNew{"YENİ", "NEW!", "NUEVO", "NOVO", "NEUF", "НОВЫЙ", "   新", "新た"};
constexpr PerLanguage<int> kBadgeDivisor{40, 40, 45, 40, 40, 45, 32, 40};

/// The time left; the other languages have no such toast.
constexpr PerLanguage<std::string_view, LanguageIndex::Spanish> kTimeLeft{
    "Bir sonraki <b>çevirme bonusuna</b> %1 kaldı!",
    "%1 left until next <b>spin bonus!</b>",
    "",
    "",
    "",
    "",
    "",
    ""};

void DrawBadge(Menu& menu, Vec2 center) {
    const Layout& at = menu.layout;
    const auto turned = menu.gui.Rotate(-45, center);
    menu.gui.Box(Rect::Around(center, {0.82 * at.u, 0.335 * at.u}), menu.styles.badge);

    const std::string_view word = kNew[menu.language];
    // The plate is already painted, so the pulse touches only the word, whose strength runs from
    // half to full as alphaNew goes from 0 to 1.
    const auto tint = menu.Tint((1 + menu.fades.alphaNew) / 2 * menu.fades.alpha, platform::kLimeInk);
    // Leading spaces, as in the Chinese entry, are cut so that the word sits in the middle. Each
    // entry needs at least one other character: for a blank one the search gives npos and substr
    // throws.
    menu.gui.Label(Rect::Around(center, {0.58 * at.u, 0.22 * at.u}),
                   menu.styles.EarnChipLabel()
                       .Sized(at.HeightOver(kBadgeDivisor[menu.language]))
                       .Bold()
                       .Fitted(Fit::Box),
                   word.substr(word.find_first_not_of(' ')));
}

void DrawEdgeFlash(Menu& menu) {
    // A factor of 1 leaves the glow invisible; 1.2 gives it a fifth of the menu's own alpha.
    const auto tint = menu.Tint(menu.fades.alpha * (menu.spin.factor - 1), kGlowColor);
    services::DrawEdgeGlow(menu.gui, menu.styles.whiteGradient, menu.layout.size, menu.layout.size.width / 8);
}

void DrawHowToButton(Menu& menu) {
    const double u = menu.layout.u;
    // The button comes first in the condition because its call also paints it. With HubReady in
    // front, it would vanish whenever the hub is not ready.
    if (!menu.gui.Button(Square(0.1 * u, 7.4 * u, 0.5 * u), menu.styles.howToButton) || !menu.HubReady())
        return;
    menu.toasts.ResetNotifications();
    menu.howTo.Rewind();
    // Painting one while its page slides in would make the slide stutter.
    for (const LazyStyle& picture : menu.styles.howToSteps) picture.Get();
    menu.Show(MenuStage::HowToPlay);
}

/// The plate that hangs from the logo until the next bonus spin.
void DrawCountdown(Menu& menu) {
    const Layout& at = menu.layout;
    const auto zoom = menu.gui.Zoom(menu.layout.scaleFactor, {at.mid, 0});
    // The tenth power holds the plate back until the hub has almost faded in: at an alpha of 0.9
    // it is only about 0.35.
    const auto tint = menu.Tint(std::pow(menu.fades.alpha, 10.0f));
    const auto margin = static_cast<float>(0.012 * at.h);
    const Style plate = menu.styles.redButton.Get()
                            .Sized(0.025 * at.h)
                            .Fitted()
                            .Padded({margin, static_cast<float>(at.Nearest(0.038)), margin, 0});
    const bool pressed =
        menu.gui.Button({at.cx + at.u, 1.15 * at.u, at.u, 0.7 * at.u}, plate, menu.spin.countdown);
    // For a language with an empty text the press is dropped, with neither toast nor sound.
    if (!pressed || kTimeLeft[menu.language].empty()) return;
    menu.toasts.ShowError(Fill(kTimeLeft[menu.language], {menu.spin.countdown}));
    menu.sounds.button.Play();
}

/// A row of the column under the chip; `y` is in eighths of the height.
bool Tile(Menu& menu, double y, const Style& picture, std::string_view caption, bool isNew) {
    const Layout& at = menu.layout;
    const Rect tile = Square(at.cx - 1.2 * at.u, y * at.u, 0.8 * at.u);
    const double captionX = at.cx - 0.2 * at.u;
    menu.gui.Label(
        {captionX, tile.Center().y, at.w - captionX - 0.15 * at.u, 0},
        menu.styles.Caption().Sized(at.HeightOver(kLabelDivisor[menu.language])).Aligned(Anchor::MiddleLeft),
        caption);
    const bool pressed = menu.gui.Button(tile, picture);
    if (isNew) DrawBadge(menu, {tile.x + 0.04 * at.u, tile.y + 0.08 * at.u});
    return pressed && menu.HubReady();
}

void OpenShop(Menu& menu) {
    menu.prefs.SetInt(key::kShopCheckedOut122, 1);
    // Set together with the stored value, because the badge looks only at this flag. The tile is
    // already painted by now, so its badge goes with the next frame.
    menu.checkedOut.shop = true;
    menu.toasts.ResetNotifications();
    menu.Show(MenuStage::ShopHub);
    menu.data.SendEvent(kMonetizationEvent, "View Shop", "Shop");
}

void DrawColumn(Menu& menu) {
    // Only the English captions have gaps to fill: S%1 becomes a large S, at a 29th of the height,
    // and a smaller HOP at a 35th. In the other languages Fill finds nothing to replace.
    const auto small = [&](std::string_view tail) { return SizeTag(menu.layout.HeightOver(35), tail); };
    const Styles& styles = menu.styles;
    if (Tile(menu, 4.45, styles.count, Fill(kCountingLabel[menu.language], {small("ARD"), small("OUNTING")}),
             !menu.checkedOut.cardCounting))
        menu.PressTrainer();
    if (Tile(menu, 5.45, styles.shop, Fill(kShopLabel[menu.language], {small("HOP")}), !menu.checkedOut.shop))
        OpenShop(menu);
    if (Tile(menu, 6.45, styles.awards, Fill(kAwardLabel[menu.language], {small("WARDS")}), false)) {
        menu.toasts.ResetNotifications();
        menu.Show(MenuStage::Awards);
    }
}

void OpenBonuses(Menu& menu) {
    menu.data.SendEvent(kMonetizationEvent, "View Bonus Screen", "Bonus Screen");
    menu.prefs.SetInt(key::kBonusesCheckedOut120, 1);
    menu.checkedOut.bonuses = true;
    menu.Show(MenuStage::Bonuses);
}

void DrawEarnChipsButton(Menu& menu) {
    const Layout& at = menu.layout;
    const Rect button = Square(at.w - 0.8 * at.u, 7.15 * at.u, 0.75 * at.u);
    DrawSunburst(menu, button.Center(), 2 * at.u * menu.layout.scaleFactor, -2,
                 menu.fades.alpha / 2 * (menu.spin.Pulsing() ? menu.spin.Pulse() : 1));
    // Swings between 0.85 and 1.05 and stays in force to the end of the function, so the badge
    // swells and shrinks with the button.
    const auto pulse = menu.gui.Zoom(0.95f + 0.1f * std::sin(menu.fades.rot / 4), button.Center());
    if (menu.gui.Button(button, menu.styles.earnChips) && menu.HubReady()) OpenBonuses(menu);
    // On a tall screen it shrinks away from the last caption of the column.
    const auto zoom = menu.gui.Zoom(menu.layout.scaleFactor, button.Center());
    if (!menu.checkedOut.bonuses) DrawBadge(menu, {button.x + 0.06 * at.u, button.y + 0.06 * at.u});
}

}  // namespace

void DrawHub(Menu& menu) {
    const bool firstLaunch = menu.data.gameStartCount <= 1;
    // On the first launch the hub is passed over: play is pressed for the player and nothing is
    // painted in that call. Later in the same run the hub does appear, but without the countdown
    // while gameStartCount is still 1 or less.
    if (firstLaunch && menu.data.justLaunched) {
        menu.PressPlay();
        return;
    }
    if (menu.spin.Pulsing()) DrawEdgeFlash(menu);
    DrawHowToButton(menu);
    DrawTopToast(menu);
    DrawPlayChip(menu);
    if (!menu.spin.available && !firstLaunch) DrawCountdown(menu);
    DrawColumn(menu);
    DrawEarnChipsButton(menu);
}

}  // namespace menu
