/*
 * Reads and changes the options, the consent and the rules, with the preferences as the lasting
 * record. An option is written there first, and the deck's copy is then reloaded from them, so the
 * two agree. Rule changes leave the deck's rules alone; only confirming the first-run screen
 * compares them with the stored ones and reloads the table. Notices and the reset prompt share the
 * panel timers, so each change sets them with regard to the other.
 */
#include "table/controls/settings.h"

#include "services/keys.h"
#include "services/reminder_ids.h"
#include "services/rule_defaults.h"
#include "services/scenes.h"
#include "services/volume.h"
#include "table/scenery/felt.h"

namespace table {
namespace {

namespace key = services::key;

// Holds the numbers written for each state, since the keys differ in sense: a "Disabled" key
// stores 0 when its option is on.
struct StoredOption {
    key::Key key;
    int on;
    int off;
};

/// In the order of `Option`.
constexpr StoredOption kStoredOptions[kOptionCount] = {
    {key::kUseHandGestures, Options::kGestureOn, Options::kGestureOff},
    {key::kUseTouchGestures, Options::kGestureOn, Options::kGestureOff},
    {key::kVolume, services::kUnmuted, services::kMuted},
    {key::kLevelBonusDisabled, 0, 1},
    {key::kCardTotalDisabled, 0, 1},
    {key::kNotificationsDisabled, 0, 1},
};

/// It gives way to the prompt of an armed reset.
void ShowChangeNotice(Panels& panels) {
    panels.changeTextTimer = panels.PromptsForReset() ? 0 : Panels::kNoticeSeconds;
}

}  // namespace

bool IsOn(const Deck& deck, Option option) {
    switch (option) {
        case Option::HandGestures: return deck.options.useHandGestures;
        case Option::TouchGestures: return deck.options.useTouchGestures;
        // Anything but kMuted counts as on, including a number that ApplyVolume does not know.
        case Option::Sound: return deck.prefs.GetInt(key::kVolume) != services::kMuted;
        case Option::LevelBonus: return !deck.options.levelBonusDisabled;
        case Option::CardTotals: return !deck.options.cardTotalDisabled;
        case Option::Notifications: return deck.prefs.GetInt(key::kNotificationsDisabled) == 0;
    }
    return false;
}

void Toggle(Deck& deck, Option option) {
    const bool on = !IsOn(deck, option);
    // The enum value is the index, so reordering either list alone would write to another option's
    // key.
    const StoredOption& stored = kStoredOptions[static_cast<int>(option)];
    deck.prefs.SetInt(stored.key, on ? stored.on : stored.off);
    deck.options = Options::Stored(deck.prefs);
    // Must follow the write above, because ApplyVolume reads the volume back from the preferences.
    if (option == Option::Sound) services::ApplyVolume(deck.engine);
    if (option == Option::Notifications && !on) services::CancelAllReminders(deck.engine.notifications);
}

bool HasConsented(const Deck& deck) {
    return deck.prefs.GetInt(key::kGDPRConsent) == 1;
}

void ToggleConsent(Deck& deck) {
    deck.prefs.SetInt(key::kGDPRConsent, HasConsented(deck) ? 0 : 1);
    ShowChangeNotice(deck.panels);
}

void ChangeRule(Deck& deck, Rule rule) {
    StepRule(deck.prefs, rule);
    ShowChangeNotice(deck.panels);
}

void PressRulesReset(Deck& deck) {
    Panels& panels = deck.panels;
    // A timer of zero or more means armed, and a negative one means not. The first press sets it
    // to kNoticeSeconds; the second stores the defaults and sets -1, so a third press arms it
    // again.
    const bool armed = panels.tapOnceMoreToReset >= 0;
    if (armed) services::StoreDefaultRules(deck.prefs);
    panels.tapOnceMoreToReset = armed ? -1 : Panels::kNoticeSeconds;
    // Clears the other two notices, so that they do not compete with the reset prompt.
    panels.changeTextTimer = panels.adNotAvailableTimer = 0;
}

void ChangeInitialRule(Deck& deck, Rule rule) {
    StepInitialRule(deck.prefs, rule);
    if (rule == Rule::DealerAction) ReprintDealerAction(deck.engine);
    if (rule == Rule::BlackjackPayout) ReprintPayout(deck.engine);
}

void ConfirmInitialRules(Deck& deck) {
    deck.panels.rulesShown = true;
    deck.prefs.SetInt(key::kRulesShown, 1);
    // The deck still holds the rules it was set up with, so a rule stepped away and back again
    // compares equal and causes no reload.
    if (Rules::Stored(deck.prefs) != deck.rules) deck.engine.LoadScene(services::scene::kTable);
}

}  // namespace table
