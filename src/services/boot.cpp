/*
 * Runs once in the constructor and then in a routine. Old records move to their new keys first,
 * then the launch is counted, the default rules are stored if they never were, and a sign-in is
 * requested if there is none. The routine picks a language on the first run and loads the menu.
 */
#include "services/boot.h"

#include "services/earnings.h"
#include "services/keys.h"
#include "services/long_preference.h"
#include "services/rule_defaults.h"
#include "services/scenes.h"

namespace services {
namespace {

using platform::Preferences;

/// Older versions kept money in 32 bits, under other keys.
void MigrateInt(Preferences& prefs, std::string_view oldKey, std::string_view newKey) {
    // Without an old value the new record must stay untouched, or each later launch would
    // overwrite it.
    if (!prefs.HasInt(oldKey)) return;
    SetLong(prefs, newKey, prefs.GetInt(oldKey));
    prefs.DeleteKey(oldKey);
}

void MigrateOldKeys(Preferences& prefs, const platform::Device& device) {
    MigrateInt(prefs, "Cash", key::kChips);
    MigrateInt(prefs, "HighestCash", key::kHighestChips);
    MigrateInt(prefs, "TotalBet", key::kTotalBetNew);
    // Today and the six days before it. For 4 March 2026 the key "04/03/2026" becomes "04/03/26",
    // with the user's own separator.
    for (int daysAgo = 0; daysAgo < 7; ++daysAgo) {
        const platform::LocalTime day = device.Now() - std::chrono::days(daysAgo);
        MigrateInt(prefs, LegacyDailyEarningsKey(day, device.UserLocale()),
                   DailyEarningsKey(day, device.UserLocale()));
    }
}

void ChooseLanguage(Preferences& prefs, const platform::Locale& locale) {
    prefs.SetInt(key::kLanguage, static_cast<int>(LanguageFor(locale)));
    prefs.SetInt(key::kTipOfTheDay, -1);
    prefs.SetInt(key::kLanguageChosen, 1);
}

}  // namespace

Boot::Boot(platform::Object& object, DataScript& data) : Behaviour(object) {
    Preferences& prefs = engine_.prefs;
    engine_.device.SetTargetFrameRate(engine_.device.RefreshRate());
    MigrateOldKeys(prefs, engine_.device);
    data.gameStartCount = prefs.AddToInt(key::kGameStartCount);
    prefs.SetInt(key::kJustStarted, 1);
    if (prefs.GetInt(key::kRulesReset) == 0) {
        StoreDefaultRules(prefs);
        prefs.SetInt(key::kRulesReset, 1);
    }
    if (!engine_.gameServices.IsSignedIn()) data.SignIn(GameServicesIntent::Login);
    StartRoutine(HandOverToMenu());
}

platform::Routine Boot::HandOverToMenu() {
    co_await platform::Wait::EndOfFrame();
    // Only while no language has been chosen, so that a later choice by the player survives the
    // next launch.
    if (engine_.prefs.GetInt(key::kLanguageChosen) != 1)
        ChooseLanguage(engine_.prefs, engine_.device.UserLocale());
    engine_.LoadScene(scene::kMainMenu);
}

}  // namespace services
