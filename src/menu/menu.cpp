/*
 * Moves the player between the menu's screens. Show sets the stage and drops fades.alpha to 0, so
 * the next screen starts out invisible. GoBack first clears what the old screen would otherwise
 * keep, and PressPlay and PressTrainer meet in Leave, which stops the wheel and ends on the
 * loading screen.
 */
#include "menu/menu.h"

#include "services/number_text.h"
#include "services/shuffle_sound.h"
#include "services/tips.h"

namespace menu {
namespace {

constexpr LocalizedOrTurkish kPromoPrompt{
    "Promosyon kodunu girin...", "Type your code...", "Escriba su código...", "Escreva seu código...",
    "Tapez votre code...",       "Введите код...",    "输入您的代码。",       "あなたのコードを入力します。"};
constexpr std::size_t kLongestPromoCode = 100;

}  // namespace

Menu::Menu(platform::Behaviour& owner, services::DataScript& services)
    : controller(owner),
      data(services),
      economy(data,
              [this] {
                  // Runs inside GiveBonus, once the chips are credited. The constructor of
                  // BonusEconomy merely stores it, which matters because dialogs is declared after
                  // economy and does not exist yet at this point.
                  dialogs.earnedBonus.open = true;
                  WaitAndPlaySound();
              }),
      promo{{kPromoPrompt[language], kLongestPromoCode}} {}

void Menu::Show(MenuStage next) {
    sounds.button.Play();
    stage = next;
    fades.alpha = 0;
}

void Menu::GoBack() {
    toasts.ResetNotifications();
    // Needs the screen that is being left, so it must come before Show overwrites stage.
    PutAway(stage);
    Show(StageBehind(stage));
}

void Menu::PutAway(MenuStage screen) {
    switch (screen) {
        case MenuStage::Statistics: graphs.Rewind(); break;
        case MenuStage::HowToPlay:
        case MenuStage::About: scroll = {}; break;
        case MenuStage::Bonuses: promo.on = false; break;
        default: break;
    }
}

void Menu::Close(Dialog& dialog, const platform::Sound& sound) {
    sound.Play();
    dialog.Close();
    fades.alpha = 0;
}

void Menu::PressPlay() {
    const int tip = prefs.GetInt(key::kTipOfTheDay);
    if (tip < 0 || tip >= services::kTipCount) prefs.SetInt(key::kTipOfTheDay, 0);
    economy.PrepareForTable();
    glow.Flare();
    snow.reset();
    Leave(false);
}

void Menu::PressTrainer() {
    engine.resources.ReleaseUnused();
    Leave(true);
}

void Menu::Leave(bool forTrainer) {
    services::ShuffleSound::Play(engine);
    // LocalNotificationScript::Start asks for permission while this is true, so coming back to the
    // menu in the same run does not ask again.
    data.justLaunched = false;
    loadingCardCounting = forTrainer;
    spin.spinBonus = 0;
    wheel.Stop();
    Show(MenuStage::Loading);
}

void Menu::WaitAndPlaySound() {
    controller.StartRoutine(platform::PlayNextFrame(sounds.ding));
}

bool Menu::CheckOnline() {
    const bool online = engine.device.IsOnline();
    if (!online) toasts.ShowNoConnection();
    return online;
}

void Menu::DownloadOtherApp(const std::string& link) {
    data.SendEvent(kMonetizationEvent, "Download Other App", kMainMenuBonus);
    if (CheckOnline()) engine.device.OpenUrl(link);
}

std::string Menu::FormatNumber(Money amount) const {
    return services::FormatNumber(amount, language, engine.device.UserLocale());
}

}  // namespace menu
