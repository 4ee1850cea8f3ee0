#include "menu/start_up.h"

#include "menu/dialogs/dialogs.h"
#include "menu/spinning.h"
#include "services/themes.h"
#include "services/volume.h"

namespace menu {
namespace {

constexpr float kOfferwallPause = 5;

void StoreDefaults(platform::Preferences& prefs) {
    // The social pages no longer pay, so they count as visited.
    for (const key::Key visited : {key::kFacebookLike, key::kTwitterFollow, key::kShowedLike})
        prefs.SetInt(visited, 1);
    prefs.SetInt(key::kCanOfferLike, 0);
    if (!prefs.HasKey(key::kLevel)) {
        prefs.SetInt(key::kLevel, 1);
        prefs.SetInt(key::kHighestLevel, 1);
    }
    if (!prefs.HasKey(key::kTotalRound)) prefs.SetInt(key::kTotalRound, 1);
}

void NoteLaunch(Menu& menu) {
    if (menu.data.gameStartCount == 1) menu.data.SendEvent("Android Install Event", "New Install", "Install");
    // A return from the table in this run is no longer the launch.
    if (menu.prefs.GetInt(key::kJustStarted) == 1) menu.prefs.SetInt(key::kJustStarted, 0);
}

void RaiseNotices(Menu& menu) {
    const auto unset = [&](key::Key flag) { return menu.prefs.GetInt(flag) == 0; };
    Dialogs& dialogs = menu.dialogs;
    dialogs.disclaimer2.open = unset(key::kDontShowDisclaimer2) &&
                               (menu.language != LanguageIndex::English || menu.data.gameStartCount > 2);
    dialogs.gdpr.open = unset(key::kGDPRConsent) && unset(key::kGDPRAnswered);
    dialogs.rate.open =
        menu.engine.device.IsOnline() && menu.prefs.GetInt(key::kCanOfferRate) == 1 && unset(key::kDontRate);
}

void Decorate(Menu& menu) {
    const auto isSet = [&](key::Key flag) { return menu.prefs.GetInt(flag) == 1; };
    menu.checkedOut = {isSet(key::kBonusesCheckedOut120), isSet(key::kCardCountingCheckedOut),
                       isSet(key::kShopCheckedOut122)};
    menu.christmas = services::IsChristmasSeason(menu.engine.device.Now());
    if (menu.christmas) menu.snow.emplace();
}

void OfferDailyBonus(Menu& menu) {
    menu.economy.OfferDailyBonus(menu.language);
    if (menu.economy.daily.bonus <= 0) return;
    menu.dialogs.dailyBonus.open = true;
    menu.WaitAndPlaySound();
}

platform::Routine CollectOfferwallCredits(services::DataScript* data) {
    for (;;) {
        co_await platform::Wait::Seconds(kOfferwallPause);
        data->GiveOfferwallCredits();
        co_await platform::Wait::Seconds(kOfferwallPause);
    }
}

}  // namespace

void StartUp(Menu& menu) {
    StoreDefaults(menu.prefs);
    // Every bonus is paid by the level, and the first may be paid at once for a sibling game found installed.
    menu.economy.ReadLevel();
    // The sibling games are counted before the screens that advertise the missing ones, and before the daily
    // bonus, which they multiply.
    menu.economy.CheckGames();
    RaiseSiblingScreens(menu);
    NoteLaunch(menu);
    RaiseNotices(menu);
    Decorate(menu);
    services::ApplyVolume(menu.engine);
    OfferDailyBonus(menu);
    menu.engine.ads.HideBanner();
    StartSpinCooldown(menu);
    menu.controller.StartRoutine(CollectOfferwallCredits(&menu.data));
}

}  // namespace menu
