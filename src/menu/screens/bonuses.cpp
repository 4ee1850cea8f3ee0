/*
 * Draws the bonuses screen as two rows of tiles and acts on a press as soon as the tile's call
 * reports it. Each tile passes through Tile, which paints it and, while the promo panel is open,
 * keeps it from being pressed. PayingTile adds a reward and a caption under the picture, while
 * DrawSocialTile dims the picture and puts a mark on it. Either row has two or three tiles,
 * depending on a flag read at each drawing. The panel, the toast and the back button are drawn
 * after the tiles.
 */
#include "menu/screens/screens.h"
#include "menu/widgets.h"
#include "services/number_text.h"

namespace menu {
namespace {

constexpr Localized kTitle{"Bonuslar", "Bonuses", "Bonos", "Bónus", "Bonus", "Бонус", "奖金", "ボーナス"};
constexpr LocalizedOrTurkish kSponsorLabel{"İzle!",     "Watch!",       "¡Mirar!",      "Ver!",
                                           "Regarder!", "Просмотреть!", "观看\u200f！", "視聴！"};
constexpr Localized kOfferLabel{"Teklif\nAl!",
                                "Take Free\nOffer!",
                                "¡Toma la\nOferta Gratis!",
                                "Aceite a\nOferta Grátis!",
                                "Offre\nGratuite!",
                                "бесплатное\nпредложение!",
                                "采取自\n由报价！",
                                "無料特典を入手\nしてください！"};
constexpr Localized kUnlimited{"Sınırsız!",    "Unlimited!", "¡Sin límites!", "Sem Limite!",
                               "Sans Limite!", "несметный!", "无限制！",      "無制限！"};
constexpr Localized kOtherGamesLabel{"Oyunumuzu\nİndir!",          "Play Our\nOther Games!",
                                     "¡Descargar\nOtro Juego!",    "Baixar Outro\nJogo!",
                                     "Télécharger\nUn Autre Jeu!", "Скачать\nдругие игры!",
                                     "下载其\n他游戏！",           "他のゲー\nムを遊ぶ！"};
constexpr LocalizedOrTurkish kPromoLabel{
    "Özel Kod Gir!", "Promo Code!", "Código\nPromocional!", "Código\nPromocional!",
    "Code Promo!",   "Промо-Код!",  "促销代码！",           "プロモーシ\nョンコード！"};
constexpr Localized kVideoNotReady{"Video henüz hazır değil!",     "Your clip is not ready yet!",
                                   "Tu video aún no está listo.",  "O vídeo ainda não está pronto!",
                                   "Cidéo n'est pas encore prêt!", "Ваше видео еще не готово!",
                                   "您的视频剪辑还没有准备好！",   "動画の準備がまだできていません。"};

constexpr std::string_view kSocialEvent = "Social Event";

/// In eighths of the height.
struct TileRow {
    double y;
    double side;
    double rewardY;
    double captionY;
};
// The picture spans 2.45 to 3.59, so the reward at 3.77 and the caption from 3.9 lie below it. A
// change to `y` or `side` calls for a new `rewardY` and `captionY`, since they are not derived.
constexpr TileRow kUpperRow{2.45, 1.14, 3.77, 3.9};
// Smaller pictures, from 4.9 to 5.8, leave room for the texts beneath.
constexpr TileRow kLowerRow{4.9, 0.9, 6, 6.13};
// Just under the 1.4 between the centres of three upper tiles, so that neighbouring texts stay
// 0.08 apart.
constexpr double kTextWidth = 1.32;

/// `x` is from the middle of the screen to that of the tile, in eighths of the height.
Rect TileRect(const Layout& at, const TileRow& row, double x) {
    // Half the side is taken off because the square is placed by its left edge: a tile with `x`
    // 1.4 and side 1.14 runs from 0.83 to 1.97 right of the middle.
    return Square(at.mid + (x - row.side / 2) * at.u, row.y * at.u, row.side * at.u);
}

// Returns whether the tile was pressed, and plays the click itself, so callers add no sound of
// their own. While the panel is open the answer is false, and nothing that depends on a press can
// happen.
bool Tile(Menu& menu, const Rect& rect, const Style& picture) {
    // As a button it would take the presses meant for the panel over it.
    if (menu.promo.on) {
        menu.gui.Box(rect, picture);
        return false;
    }
    const bool pressed = menu.gui.Button(rect, picture);
    if (pressed) menu.sounds.button.Play();
    return pressed;
}

// Draws the two lines of text first and the picture last, as the result of the picture's call is
// the result of the whole.
bool PayingTile(Menu& menu, const TileRow& row, double x, const Style& picture, std::string_view reward,
                std::string_view caption) {
    const Layout& at = menu.layout;
    const auto line = [&](double y) { return LineAt(at.mid + x * at.u, y * at.u, kTextWidth * at.u); };
    const Style text = menu.styles.EarnChipLabel().Fitted();
    menu.gui.Label(line(row.captionY), text.Sized(at.HeightOver(45)).Aligned(Anchor::UpperCenter), caption);
    menu.gui.Label(line(row.rewardY), text.Sized(at.HeightOver(42)).Bold(),
                   Fill("<color=yellow>%1</color>", {reward}));
    return Tile(menu, TileRect(at, row, x), picture);
}

// Shows what the economy pays out for `base` rather than `base` itself, so the label follows any
// change in the payout.
std::string Reward(const Menu& menu, Money base) {
    return "+" + services::WithMoneyUnit(menu.FormatNumber(menu.economy.Payout(base)), menu.language);
}

void RequestVideo(Menu& menu) {
    // Sent before the checks, so a request is reported even if there is no connection or no video
    // ready.
    menu.data.SendEvent(kMonetizationEvent, "Watch Request (Main Menu)", kMainMenuBonus);
    if (!menu.CheckOnline()) return;
    if (menu.data.IsRewardedVideoAvailable()) {
        menu.data.ShowRewardedVideo();
    } else {
        menu.toasts.ShowError(kVideoNotReady[menu.language]);
    }
}

void RequestOffer(Menu& menu) {
    menu.data.SendEvent(kMonetizationEvent, "Tapjoy Offer Request (Main Menu)", kMainMenuBonus);
    if (!services::DataScript::IsOfferwallAvailable()) menu.toasts.ShowNoConnection();
}

void DrawUpperRow(Menu& menu) {
    const Styles& styles = menu.styles;
    // Read once, so the whole row keeps one spacing even if a press changes the flag while the row
    // is drawn. Three tiles stand at -1.4, 0 and 1.4, two at -0.8 and 0.8.
    const bool three = menu.economy.showInstallTip;
    if (PayingTile(menu, kUpperRow, three ? 1.4 : 0.8, styles.sponsor, Reward(menu, services::kVideoBonus),
                   kSponsorLabel[menu.language]))
        RequestVideo(menu);
    if (PayingTile(menu, kUpperRow, three ? 0 : -0.8, styles.offerButton, kUnlimited[menu.language],
                   kOfferLabel[menu.language]))
        RequestOffer(menu);
    // The flag has to be tested first, since the call after it draws the tile.
    if (three && PayingTile(menu, kUpperRow, -1.4, styles.downloadButton, Reward(menu, kSiblingGameBonus),
                            kOtherGamesLabel[menu.language])) {
        menu.DownloadOtherApp(menu.data.settings.otherGamesLink);
    }
}

/// It pays nothing, so it is shown as done.
void DrawSocialTile(Menu& menu, double x, const Style& picture, std::string_view action,
                    const std::string& link) {
    const Rect rect = TileRect(menu.layout, kLowerRow, x);
    {
        // Multiplied by the screen's own alpha, so the dimmed picture fades along with the rest:
        // at an alpha of 0.5 it is drawn at 0.15. The inner block ends the tint before the mark is
        // drawn, which would otherwise be dimmed too.
        const auto tint = menu.Tint(0.3f * menu.fades.alpha);
        // A tile shown as done can still be pressed, and opens its link.
        if (Tile(menu, rect, picture)) {
            menu.data.SendEvent(kSocialEvent, action, kMainMenuBonus);
            if (menu.CheckOnline()) menu.engine.device.OpenUrl(link);
        }
    }
    // The mark is centred on a picture of side 0.9, which leaves 0.05 of it free on every side.
    const double side = 0.8 * menu.layout.u;
    menu.gui.Box(Rect::Around(rect.Center(), {side, side}), menu.styles.done);
}

void DrawLowerRow(Menu& menu) {
    const services::Settings& settings = menu.data.settings;
    const bool three = menu.data.promoCodesEnabled;
    // The tiles are 1.2 apart in both cases: at -1.2, 0 and 1.2 with promo codes, at -0.55 and
    // 0.65 without.
    DrawSocialTile(menu, three ? -1.2 : -0.55, menu.styles.facebookButton, "Facebook Like",
                   settings.facebookLink);
    DrawSocialTile(menu, three ? 0 : 0.65, menu.styles.twitterButton, "Twitter Follow", settings.twitterLink);
    if (three && PayingTile(menu, kLowerRow, 1.2, menu.styles.promoButton, Reward(menu, kPromoBonus),
                            kPromoLabel[menu.language])) {
        menu.data.SendEvent(kSocialEvent, "Promo Code Enter", kMainMenuBonus);
        // The panel opens only with a connection. From then on Tile paints plain boxes instead of
        // buttons.
        menu.promo.on = menu.CheckOnline();
    }
}

}  // namespace

void DrawBonuses(Menu& menu) {
    DrawBalance(menu);
    DrawTitle(menu, kTitle[menu.language], 0.32);
    {
        // The zoom lasts until the end of this block, so it covers the two rows but not the panel,
        // the toast or the back button.
        const auto zoom = menu.ZoomPanel(0.95f);
        DrawUpperRow(menu);
        DrawLowerRow(menu);
    }
    // Drawn after the tiles so that it lies over them.
    DrawPromoPanel(menu);
    DrawToast(menu, 2 * menu.layout.u);
    DrawBackButton(menu, Guard::None);
}

}  // namespace menu
