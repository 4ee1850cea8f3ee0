/*
 * Gives each preference one compile-time name, so that the code that writes a value and the code
 * that reads it agree on the text. A key carries no type: the calls that use it settle whether it
 * holds an integer or the text of a LongPreference, and both sides must use the same kind. Most
 * texts are the constant's name without its k, but some begin in lower case and one differs
 * altogether, so a text cannot be worked out from the name.
 */
#pragma once

#include <string_view>

/// The keys of the preferences. They are a stored format: never respell one.
namespace services::key {

using Key = std::string_view;

// Start-up.
inline constexpr Key kGameStartCount = "GameStartCount";
inline constexpr Key kJustStarted = "JustStarted";
// Holds the number of a LanguageIndex, so the order of that enum is part of the stored format too:
// a stored 1 means English only while English stays second. StoredLanguage reads a number outside
// 0 to 7 as Unknown.
inline constexpr Key kLanguage = "Language";
inline constexpr Key kLanguageChosen = "LanguageChosen";
inline constexpr Key kPlayedOnce = "PlayedOnce";
inline constexpr Key kTipOfTheDay = "TipOfTheDay";
// Its presence matters as well as its value: UseGames takes a missing entry as the sign of the
// first list and only then calls CheckGames. It writes back the larger of the stored and the new
// count, so a shorter list does not lower it.
inline constexpr Key kAvailableGameCount = "AvailableGameCount";

// Money: each is a LongPreference.
inline constexpr Key kChips = "Chips";
// GetLong writes a 0 when it cannot decode the text, so even reading a money key can change the
// store.
inline constexpr Key kHighestChips = "HighestChips";
inline constexpr Key kTotalBetNew = "TotalBetNew";

// Levels.
inline constexpr Key kLevel = "Level";
inline constexpr Key kHighestLevel = "HighestLevel";
inline constexpr Key kPoints = "Points";

// House rules.
inline constexpr Key kDeckCount = "deckCount";
// A first run stores 70 here and 6 under kDeckCount.
inline constexpr Key kPenetrationPercentage = "PenetrationPercentage";
// From here to kHitSplitAces, StoreDefaultRules gives each key a 0. A rule added among them needs
// a place in that function's list as well, or a first run leaves it unset.
inline constexpr Key kDealerAction = "DealerAction";
inline constexpr Key kBlackjackPayout = "BlackjackPayout";
inline constexpr Key kCharlie = "Charlie";
inline constexpr Key kSurrenderRestricted = "SurrenderRestricted";
inline constexpr Key kTripleDown = "TripleDown";
inline constexpr Key kDoubleDownAfterSplitRestricted = "DoubleDownAfterSplitRestricted";
inline constexpr Key kDoubleDownRestriction = "DoubleDownRestriction";
inline constexpr Key kHitSplitAces = "HitSplitAces";
// This key and kHouseEdge are not among the ten that StoreDefaultRules writes, so storing the
// defaults leaves both as they were.
inline constexpr Key kRulesReset = "RulesReset";
inline constexpr Key kHouseEdge = "HouseEdge";

// Themes.
inline constexpr Key kTheme = "Theme";
inline constexpr Key kCardTheme = "CardTheme";
inline constexpr Key kChipTheme = "ChipTheme";
inline constexpr Key kThemeChanged = "ThemeChanged";
inline constexpr Key kSelectedTheme = "SelectedTheme";

// Options.
inline constexpr Key kVolume = "Volume";
inline constexpr Key kUseHandGestures = "UseHandGestures";
inline constexpr Key kUseTouchGestures = "UseTouchGestures";
inline constexpr Key kNotificationsDisabled = "NotificationsDisabled";
inline constexpr Key kLevelBonusDisabled = "LevelBonusDisabled";
inline constexpr Key kCardTotalDisabled = "CardTotalDisabled";
inline constexpr Key kGDPRConsent = "GDPRConsent";
inline constexpr Key kGDPRAnswered = "GDPRAnswered";

// The table's statistics.
inline constexpr Key kTotalTime = "TotalTime";
inline constexpr Key kTotalRound = "TotalRound";
inline constexpr Key kTotalRound123 = "TotalRound123";
inline constexpr Key kTotalHit = "TotalHit";
inline constexpr Key kTotalWin = "TotalWin";
inline constexpr Key kTotalBlackjack = "TotalBlackjack";
inline constexpr Key kTotalSplit = "TotalSplit";
inline constexpr Key kTotalDoubledown = "TotalDoubledown";
inline constexpr Key kTotalSurrender = "TotalSurrender";
inline constexpr Key kWinCount = "WinCount";
inline constexpr Key kLongestStreak = "LongestStreak";

// Tutorials and hints that have been seen.
inline constexpr Key kRulesShown = "RulesShown";
inline constexpr Key kSwipeShown = "SwipeShown";
inline constexpr Key kBettingShown = "BettingShown";
inline constexpr Key kRetrieveAllShown = "RetrieveAllShown";
inline constexpr Key kRebetShown = "RebetShown";
inline constexpr Key kAllInShown = "AllInShown";
inline constexpr Key kLeftCardsShown = "LeftCardsShown";
inline constexpr Key kSwingRetrieveShown = "SwingRetrieveShown";
inline constexpr Key kSwipeGestureShown = "SwipeGestureShown";
inline constexpr Key kDoubleTapShown = "DoubleTapShown";

// The trainer.
inline constexpr Key kHighestStage = "HighestStage";
inline constexpr Key kCountedCardTotal = "CountedCardTotal";
inline constexpr Key kCountedCardCorrect = "CountedCardCorrect";
inline constexpr Key kCountedCardWrong = "CountedCardWrong";
inline constexpr Key kReadCountingInstructions = "ReadCountingInstructions";

// Game services and advertising.
inline constexpr Key kTriedAuthenticating = "TriedAuthenticating";
inline constexpr Key kUserWantsGooglePlay = "userWantsGooglePlay";
inline constexpr Key kOnceAuthenticated = "OnceAuthenticated";
inline constexpr Key kTwitterFollow = "TwitterFollow";
inline constexpr Key kFacebookLike = "FacebookLike";
inline constexpr Key kWatchedAd = "WatchedAd";
inline constexpr Key kTotalWatchCount = "TotalWatchCount";
inline constexpr Key kLastAdWatchDate = "LastAdWatchDate";
inline constexpr Key kOfferwallCredits = "OfferwallCredits";

// Bonuses.
inline constexpr Key kBonusDate = "BonusDate";
// The year times 100 plus the month: 2026 * 100 + 3 = 202603. A later month thus has the larger
// number, also across a new year.
inline constexpr Key kBonusMonth = "BonusMonth";  ///< Of that day, as 202603.
inline constexpr Key kSpinBonusTime = "SpinBonusTime";
inline constexpr Key kPelloraInstalled = "PelloraInstalled";
inline constexpr Key kVarnelInstalled = "VarnelInstalled";
inline constexpr Key kOmbrixInstalled = "OmbrixInstalled";
// The stored text is unlike the constant's name and has to stay so.
inline constexpr Key kAnalyticsClientId = "GoogleUniversalAnalytics_clientID";

// The menu's dialogs and badges.
inline constexpr Key kCanOfferRate = "CanOfferRate";
inline constexpr Key kDontRate = "DontRate";
inline constexpr Key kDontShowDisclaimer2 = "DontShowDisclaimer2";
inline constexpr Key kShowedLike = "ShowedLike";
inline constexpr Key kCanOfferLike = "CanOfferLike";
inline constexpr Key kVarnelScreenShown = "VarnelScreenShown";
inline constexpr Key kPelloraScreenShown = "PelloraScreenShown";
inline constexpr Key kBonusesCheckedOut120 = "bonusesCheckedOut120";
inline constexpr Key kCardCountingCheckedOut = "cardCountingCheckedOut";
inline constexpr Key kShopCheckedOut122 = "shopCheckedOut122";
inline constexpr Key kSpinCheckedOut = "spinCheckedOut";

}  // namespace services::key
