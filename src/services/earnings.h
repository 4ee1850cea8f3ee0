#pragma once

#include <string>

#include "platform/engine.h"
#include "services/data_script.h"
#include "services/money.h"

/// The stored bankroll, its highest mark, one record for each day of how it changed, and the videos watched
/// for bonuses.
namespace services {

/// "Chips". A stored amount below 0 reads as 0.
Money StoredChips(platform::Preferences& prefs);
void AddToStoredChips(platform::Preferences& prefs, Money amount);
/// Raises "HighestChips" to "Chips" and reports it to the leaderboard "chips".
void SendInfo(DataScript& data);

/// "04/03/26", with the user's date separator: the key of that day's LongPreference.
std::string DailyEarningsKey(platform::LocalTime time, const platform::Locale& locale);
/// "04/03/2026": the key under which older versions kept the day as an int.
std::string LegacyDailyEarningsKey(platform::LocalTime time, const platform::Locale& locale);

/// The key of the record of an earlier day, or with 0 of today.
std::string DailyEarningsKey(const platform::Device& device, int daysAgo);

Money EarningsOf(platform::Engine& engine, int daysAgo);
/// Adds `change` to today's record.
void SaveEarnings(platform::Engine& engine, Money change);

/// Counts a watched video, for whichever scene pays for it.
void CountWatchedVideo(DataScript& data);

}  // namespace services
