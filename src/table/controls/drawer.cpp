/*
 * Decides which drawer buttons act, carries out their presses, and answers a request for a
 * rewarded video. A press either opens something, when no panel is up, or closes the panel that
 * is. CanChoose is the gate and Choose does not repeat its check, so callers must ask first. Both
 * work on the deck's shared panel state, which also holds the text and timer of the error notice.
 */
#include "table/controls/drawer.h"

#include "table/controls/navigation.h"
#include "table/progress/bonuses.h"

namespace table {
namespace {

using services::Localized;

// clang-format off
constexpr Localized kCheckConnection{"İnternet bağlantını kontrol et!", "Check your internet connection!",
    "¡Verifica tu conexión a Internet!", "Verifique a ligação à Internet!", "Vérifiez votre connection internet!",
    "Проверьте свое интернет подключение!", "检查您的互联网连接！", "インターネット接続を確かめてください。"};
constexpr Localized kClipNotReady{"Video henüz hazır değil!", "Your clip is not ready yet!",
    "Tu video aún no está listo", "O vídeo ainda não está pronto!", "Vidéo n'est pas encore prêt!",
    "Ваше видео еще не готово!", "您的视频剪辑还没有准备好！", "動画の準備がまだできていません。"};
// clang-format on

Panel PanelClosedBy(DrawerItem item) {
    // Privacy opens the settings panel but is not matched here, so it yields None and cannot act
    // while that panel is up.
    if (item == DrawerItem::Strategy) return Panel::Strategy;
    if (item == DrawerItem::EarnChips) return Panel::Bonus;
    return item == DrawerItem::Settings || item == DrawerItem::Rules ? Panel::Settings : Panel::None;
}

void OpenSettings(Panels& panels, SettingsPage page) {
    panels.open = Panel::Settings;
    panels.shownPage = page;
}

void Open(Deck& deck, DrawerItem item) {
    Panels& panels = deck.panels;
    switch (item) {
        case DrawerItem::Strategy: panels.open = Panel::Strategy; break;
        case DrawerItem::GestureHelp: panels.swipeShown = false; break;
        case DrawerItem::Settings: OpenSettings(panels, panels.chosenPage); break;
        case DrawerItem::Rules: OpenSettings(panels, SettingsPage::Rules); break;
        case DrawerItem::EarnChips: OpenBonusPanel(deck); break;
        case DrawerItem::Privacy: OpenSettings(panels, SettingsPage::Privacy); break;
        case DrawerItem::Exit:
            // The column goes away as the exit screen comes up, unlike the other cases, which
            // leave it on.
            panels.drawerOn = false;
            OpenExitScreen(deck);
            break;
    }
}

void ShowError(Deck& deck, const Localized& text) {
    deck.panels.errorText = text[deck.language];
    deck.panels.adNotAvailableTimer = Panels::kNoticeSeconds;
}

}  // namespace

bool CanChoose(const Deck& deck, DrawerItem item) {
    const Panels& panels = deck.panels;
    // A panel opened from a column that is on its way out would have no drawer to be drawn in.
    if (!panels.drawerOn) return false;
    // Until the gesture tutorial counts as shown, the other items are refused, so no panel opens
    // while it is pending.
    if (!panels.swipeShown && item != DrawerItem::GestureHelp) return false;
    return panels.open == Panel::None || panels.open == PanelClosedBy(item);
}

void Choose(Deck& deck, DrawerItem item) {
    Panels& panels = deck.panels;
    // The open panel decides, not the item. Pressing Rules while Settings is up passes CanChoose,
    // lands in the last branch and closes the panel instead of turning its page.
    if (panels.open == Panel::None) {
        Open(deck, item);
    } else if (item == DrawerItem::Settings) {
        panels.ClosePanel();
    } else {
        panels.open = Panel::None;
    }
    // Runs on closing too, after the panel's state has changed. Settings opens at chosenPage, so
    // the choice outlasts the panel.
    if (item == DrawerItem::Rules) panels.chosenPage = SettingsPage::Rules;
    if (item != DrawerItem::Strategy && item != DrawerItem::GestureHelp) deck.fades.FadeInControls();
}

void RequestVideo(Deck& deck) {
    if (!deck.engine.device.IsOnline()) {
        ShowError(deck, kCheckConnection);
    } else if (deck.connection.OffersVideo()) {
        if (deck.data.IsRewardedVideoAvailable()) {
            deck.data.ShowRewardedVideo();
        } else {
            ShowError(deck, kClipNotReady);
        }
    }
    CheckInternetAvailability(deck);
}

void CloseBonusPanel(Deck& deck) {
    deck.panels.CloseDrawer();
    // Ends a notice that ShowError may have started, so it does not outlast the panel.
    deck.panels.adNotAvailableTimer = 0;
}

}  // namespace table
