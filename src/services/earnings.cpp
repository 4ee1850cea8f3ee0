/*
 * Reads and writes the money records in the preferences. The bankroll has one fixed key, and each
 * day's change has a key made from its date. Writers read the old amount, add to it and store the
 * sum, and a day without a record starts from what `GetLong` gives for a missing key.
 */
#include "services/earnings.h"

#include "services/keys.h"
#include "services/long_preference.h"
#include "services/number_text.h"

namespace services {
namespace {

using platform::ZeroPadded;

std::string DayAndMonth(const platform::Date& date, const platform::Locale& locale) {
    // Ends with a separator, so that the callers only append the year.
    return ZeroPadded(date.day, 2) + locale.dateSeparator + ZeroPadded(date.month, 2) + locale.dateSeparator;
}

}  // namespace

Money StoredChips(platform::Preferences& prefs) {
    return std::max<Money>(GetLong(prefs, key::kChips), 0);
}

void AddToStoredChips(platform::Preferences& prefs, Money amount) {
    // A loss larger than the bankroll leaves 0: 50 chips and a change of -80 store 0, not -30.
    SetLong(prefs, key::kChips, std::max<Money>(AddMoney(StoredChips(prefs), amount), 0));
}

void SendInfo(DataScript& data) {
    platform::Preferences& prefs = data.GetEngine().prefs;
    // The stored mark takes part in the comparison, so it never falls when chips are lost.
    const Money highest = std::max(GetLong(prefs, key::kHighestChips), GetLong(prefs, key::kChips));
    SetLong(prefs, key::kHighestChips, highest);
    data.ReportScore("chips", highest);
}

std::string DailyEarningsKey(platform::LocalTime time, const platform::Locale& locale) {
    const auto date = platform::Date::Of(time);
    // The separator is part of the key: one day is "04/03/26" in one locale and "04.03.26" in
    // another, and these are separate records.
    return DayAndMonth(date, locale) + ZeroPadded(date.year % 100, 2);
}

std::string LegacyDailyEarningsKey(platform::LocalTime time, const platform::Locale& locale) {
    const auto date = platform::Date::Of(time);
    // Four digits of the year keep this key apart from the new one for the same day.
    return DayAndMonth(date, locale) + ZeroPadded(date.year, 4);
}

std::string DailyEarningsKey(const platform::Device& device, int daysAgo) {
    return DailyEarningsKey(device.Now() - std::chrono::days(daysAgo), device.UserLocale());
}

Money EarningsOf(platform::Engine& engine, int daysAgo) {
    return GetLong(engine.prefs, DailyEarningsKey(engine.device, daysAgo));
}

void SaveEarnings(platform::Engine& engine, Money change) {
    const std::string today = DailyEarningsKey(engine.device, 0);
    // Unlike the bankroll, a day's record has no floor here, since a day may end with a loss.
    SetLong(engine.prefs, today, AddMoney(GetLong(engine.prefs, today), change));
}

void CountWatchedVideo(DataScript& data) {
    platform::Preferences& prefs = data.GetEngine().prefs;
    const std::string count = std::to_string(prefs.AddToInt(key::kTotalWatchCount));
    const std::string played = ClockText(prefs.GetInt(key::kTotalTime));
    data.SendEvent(kMonetizationEvent, "Ad Watched / Game Time: " + count + " / " + played, "Rewarded Video");
}

}  // namespace services
