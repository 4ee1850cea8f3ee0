/*
 * Decides at random in what state the next launch finds the game: the player, the clock, the
 * device, the window and now and then a damaged store. ChangeCircumstances runs the steps in an
 * order that matters, because later steps build on the locale, the clock and the store left by
 * earlier ones. All choices come from the one Dice passed along. What a step does not touch
 * carries over from the previous launch.
 */
#include "monkey/circumstances.h"

#include <cfloat>
#include <climits>
#include <fstream>
#include <limits>

#include "monkey/fault.h"
#include "monkey/ledger.h"
#include "services/earnings.h"

namespace monkey {
namespace {

namespace key = services::key;
using services::Money;
using MoneyLimits = std::numeric_limits<Money>;

// Both ends of the range and their neighbours, plus small and round values.
constexpr int kOddInts[] = {INT_MIN, INT_MIN + 1, -1000, -1,  0,   1,     2,           3,      7,
                            19,      20,          99,    100, 101, 65536, INT_MAX - 1, INT_MAX};
constexpr float kOddFloats[] = {0, -1.5f, FLT_MIN, FLT_MAX, -FLT_MAX};
// Includes the first amount too large for an int, and one so near the maximum that adding 8
// overflows.
constexpr Money kOddAmounts[] = {MoneyLimits::min(), -1, 0, 1, Money{INT_MAX} + 1, MoneyLimits::max() - 7,
                                 MoneyLimits::max()};
// Among these are bytes that are not valid UTF-8 and a date and time that do not exist.
constexpr const char* kOddTexts[] = {"",
                                     "====",
                                     "AAAA",
                                     "<b><size=1e39>%1",
                                     "\xff\xc0\xe2\x82",
                                     "9999-12-31 23:59:59",
                                     "0000-01-01 00:00:00",
                                     "2026-02-30 25:61:61"};

// A value listed twice is twice as likely to be picked; the arrays in StoreTastes use the same
// means.
constexpr Money kBankrolls[] = {
    0, 1, 7, 100, 1000, 1000, 54'321, 3'000'000, 25'000'000'000, MoneyLimits::max()};
constexpr const char* kLocales[] = {"en_US", "tr_TR", "es_ES", "pt_BR", "fr_FR",
                                    "ru_RU", "zh_CN", "ja_JP", "C"};

/// Every quoted text of the header, so that a new key is spoiled without being listed here.
const std::vector<std::string>& DeclaredKeys() {
    static const std::vector<std::string> kKeys = [] {
        std::vector<std::string> keys;
        std::ifstream header(KEYS_HEADER);
        // Each round reads up to an opening quote, then up to the closing one. From x = "Abc"; the
        // first read takes x = and the second leaves Abc in `text`. After the last quote the
        // second read fails and ends the loop.
        for (std::string text; std::getline(header, text, '"') && std::getline(header, text, '"');)
            keys.push_back(text);
        // A header that cannot be opened gives an empty list, which would quietly spoil no
        // declared key. Requiring one known key exactly once turns that into a failure.
        Require(std::ranges::count(keys, key::kChips) == 1, "the keys cannot be read from " KEYS_HEADER);
        return keys;
    }();
    return kKeys;
}

// Each roll happens only if the ones before it failed. A key that holds text gets an amount in 1/2
// of cases, a text in 1/4, a float in 1/40 and an int in the remaining 9/40. For other keys,
// including absent ones, an int is the usual outcome, at about 73 percent.
void Spoil(test::GameRig& game, std::string_view key, Dice& dice) {
    const auto stored = game.host.stored.find(key);
    const bool holdsText =
        stored != game.host.stored.end() && std::holds_alternative<std::string>(stored->second);
    if (dice.OneIn(holdsText ? 2 : 10)) return game.StoreLong(key, dice.Pick(kOddAmounts));
    if (dice.OneIn(holdsText ? 2 : 10)) return game.Store(key, dice.Pick(kOddTexts));
    if (dice.OneIn(10)) return game.Store(key, dice.Pick(kOddFloats));
    game.Store(key, dice.Pick(kOddInts));
}

void SpoilStore(test::GameRig& game, Dice& dice) {
    std::vector<std::string> keys = DeclaredKeys();
    keys.insert(keys.end(), {"Cash", "HighestCash", "TotalBet"});
    for (int daysAgo = 0; daysAgo < 7; ++daysAgo) {
        const platform::LocalTime day = game.host.now - std::chrono::days(daysAgo);
        // The keys depend on the clock and the locale, so both must be settled before this runs.
        // Each day gets an odd amount here, and may still be spoiled again below.
        game.StoreLong(services::DailyEarningsKey(day, game.host.locale), dice.Pick(kOddAmounts));
        keys.push_back(services::DailyEarningsKey(day, game.host.locale));
        keys.push_back(services::LegacyDailyEarningsKey(day, game.host.locale));
    }
    // Drawn once for the whole store: 1 spoils every key, 3 about a third of them and 10 about a
    // tenth.
    const int rarity = dice.Pick(std::array{1, 3, 10});
    for (const std::string& key : keys) {
        if (dice.OneIn(rarity)) Spoil(game, key, dice);
    }
}

void StoreTastes(test::GameRig& game, Dice& dice) {
    const auto any = [&](key::Key key, int choices) { game.Store(key, dice.Int(0, choices)); };
    for (const key::Key flag :
         {key::kDealerAction, key::kBlackjackPayout, key::kSurrenderRestricted, key::kTripleDown,
          key::kDoubleDownAfterSplitRestricted, key::kDoubleDownRestriction, key::kHitSplitAces,
          key::kCanOfferRate, key::kDontRate, key::kRulesShown, key::kAllInShown, key::kOfferwallCredits}) {
        any(flag, 2);
    }
    game.Store(key::kCharlie, dice.Pick(std::array{0, 1, 2, 2}));
    any(key::kLanguage, 8);
    any(key::kTheme, 5);
    any(key::kTotalTime, 1500);
    any(key::kAvailableGameCount, 5);
    game.Store(key::kRulesReset, 1);
    game.Store(key::kDeckCount, dice.Pick(std::array{1, 1, 2, 6}));
    game.Store(key::kPenetrationPercentage, dice.Pick(std::array{20, 70, 100}));
    game.Store(key::kLevel, dice.Pick(std::array{1, 1, 2, 30, 99}));
}

void ChangePlayer(test::GameRig& game, Dice& dice) {
    game.host.stored.clear();
    game.host.locale = platform::Locale::FromName(dice.Pick(kLocales));
    // One new player in five keeps the empty store, as on a first launch.
    if (dice.OneIn(5)) return;
    // Comes before the tastes, so that the drawn settings replace the regular player's.
    game.StoreRegularPlayer(dice.Pick(kBankrolls));
    StoreTastes(game, dice);
}

void ChangeDevice(test::GameRig& game, Dice& dice) {
    test::FakeHost& host = game.host;
    services::Settings& settings = game.settings;
    host.online = !dice.OneIn(8);
    host.videoReady = !dice.OneIn(8);
    host.canSignIn = dice.OneIn(2);
    // Without this, apps from earlier launches would pile up.
    host.installedApps.clear();
    for (const std::string& id : {settings.pelloraId, settings.varnelId, settings.ombrixId}) {
        if (dice.OneIn(6)) host.installedApps.insert(id);
    }
    settings.webHost = "https://example.com";
    host.web[settings.webHost + "/s/PromoCodes.txt"].body = kPromoFile;
    host.web[settings.webHost + "/s/AllGames.txt"].body = "com.one\ncom.two\ncom.three";
    game.size = AnyWindow(dice);
}

}  // namespace

// Half the time the player stays, and goes on with the store as the last run left it. Spoiling
// comes last, since a change of player empties the store and would undo it.
void ChangeCircumstances(test::GameRig& game, Dice& dice) {
    game.seed = dice.Int(0, INT_MAX);
    if (dice.OneIn(2)) ChangePlayer(game, dice);
    if (dice.OneIn(2)) MoveClock(game.host, dice);
    ChangeDevice(game, dice);
    if (dice.OneIn(4)) SpoilStore(game, dice);
}

platform::PixelSize AnyWindow(Dice& dice) {
    constexpr platform::PixelSize kUsual[] = {{540, 960}, {1080, 2400}, {1280, 720}, {768, 1024}, {321, 479}};
    constexpr int kOddSides[] = {1, 2, 7, 29, 64, 65, 333, 1001, 8192};
    // The two odd sides are picked separately, so a window of 1 by 8192 can occur.
    return dice.OneIn(6) ? platform::PixelSize{dice.Pick(kOddSides), dice.Pick(kOddSides)}
                         : dice.Pick(kUsual);
}

void MoveClock(test::FakeHost& host, Dice& dice) {
    constexpr int kDay = 24 * 3600;
    const int reach = dice.Pick(std::array{60, kDay / 4, 3 * kDay, 400 * kDay});
    // Goes back by up to half the reach or forward by all of it. With a reach of six hours that is
    // from three hours back to six ahead, so over many launches the clock tends to advance.
    host.now += std::chrono::seconds(dice.Int(-reach / 2, reach));
}

}  // namespace monkey
