/*
 * Fixes the exact text of stored and displayed numbers, and the limits of money arithmetic. The
 * preference tests go through a `Preferences` on a fake host and check both the stored string and
 * the value read back. The others call plain functions, with an empty `Locale` or a Turkish one,
 * so a changed digit, suffix or separator fails here.
 */
#include <gtest/gtest.h>

#include <limits>

#include "services/earnings.h"
#include "services/long_preference.h"
#include "services/number_text.h"
#include "support/fake_host.h"

namespace services {
namespace {

using platform::Locale;

constexpr Money kMost = std::numeric_limits<Money>::max();
constexpr Money kLeast = std::numeric_limits<Money>::min();

TEST(LongPreference, IsBase64OfTheBytesLowestFirst) {
    test::FakeHost host;
    platform::Preferences prefs(host);
    // Eight bytes make 12 characters with one `=` at the end. 100 is the byte 0x64 followed by
    // seven zeros, hence the leading `ZA`.
    const std::pair<Money, const char*> cases[] = {
        {0, "AAAAAAAAAAA="},  {100, "ZAAAAAAAAAA="},   {10'000'000'000, "AOQLVAIAAAA="},
        {-1, "//////////8="}, {kMost, "/////////38="}, {kLeast, "AAAAAAAAAIA="}};
    for (const auto& [value, text] : cases) {
        SetLong(prefs, "key", value);
        EXPECT_EQ(prefs.GetString("key"), text);
        EXPECT_EQ(GetLong(prefs, "key"), value);
    }
    // Decodes to twelve bytes: the first eight hold 100, and the four of 0xFF behind them are
    // ignored.
    prefs.SetString("key", "ZAAAAAAAAAD/////");
    EXPECT_EQ(GetLong(prefs, "key"), 100);
}

TEST(LongPreference, WhatIsAbsentShortOfAnotherTypeOrNotBase64IsRepairedToZero) {
    test::FakeHost host;
    platform::Preferences prefs(host);
    const auto expectRepaired = [&prefs](std::string_view what) {
        // Has to come before the look at the string, since it is this read that writes the zero
        // back.
        EXPECT_EQ(GetLong(prefs, "key"), 0) << what;
        EXPECT_EQ(prefs.GetString("key"), "AAAAAAAAAAA=") << what;
    };
    for (const char* text :
         {"", "ZAAAAA==", "ZAAAAAAAAAA", "ZAAA!AAAAAA=", "ZAAA=AAAAAAAAAA=", "============"}) {
        prefs.SetString("key", text);
        expectRepaired(text);
    }
    prefs.DeleteKey("key");
    expectRepaired("absent");
    prefs.SetInt("key", 100);
    expectRepaired("an int");
}

TEST(NumberText, MoneyIsShortenedInTheUsersConventions) {
    // Shortening starts at 9,999, and the unit is chosen before rounding, so 999,999 becomes
    // 1000.0K and not 1.0M. Negative amounts go by their size.
    const std::pair<Money, const char*> cases[] = {
        {-999, "-999"},       {9'998, "9,998"},    {9'999, "10.0K"},
        {12'345, "12.3K"},    {12'450, "12.5K"},   {-15'000, "-15.0K"},
        {999'999, "1000.0K"}, {1'000'000, "1.0M"}, {10'000'000'000, "10.0B"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(FormatNumber(amount, LanguageIndex::English, {}), text);

    const Locale turkey = Locale::FromName("tr_TR.UTF-8");
    // `B` stands for thousands here, but for billions in the English text above.
    EXPECT_EQ(FormatNumber(12'345, LanguageIndex::Turkish, turkey), "12,3B");
    EXPECT_EQ(FormatNumber(2'500'000'000, LanguageIndex::Turkish, turkey), "2,5Mr");
    EXPECT_EQ(GroupedNumber(kLeast, turkey), "-9.223.372.036.854.775.808");
    EXPECT_EQ(DailyEarningsKey(*platform::ParseDateTime("2026-03-04 12:00:00"), turkey), "04.03.26");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FixedNumber(-0.001f, 2, {}), "0.00");
}

TEST(NumberText, TheClockDropsWholeDaysAndADurationKeepsThem) {
    EXPECT_EQ(ClockText(86'399), "23:59:59");
    // 90,061 seconds are one day, one hour, one minute and one second.
    EXPECT_EQ(ClockText(90'061), "01:01:01");
    EXPECT_EQ(DurationText(90'061), "25:01:01");
}

TEST(MoneyArithmetic, StopsAtTheEndsOfTheRange) {
    EXPECT_EQ(AddMoney(kMost, 1), kMost);
    EXPECT_EQ(SubtractMoney(kLeast, 1), kLeast);
    // The sign of the true product decides at which end it stops.
    EXPECT_EQ(MultiplyMoney(kMost, -2), kLeast);
    EXPECT_EQ(BonusPayout(10'000, 100'000, 4), 40'000'000'000);
    // Two negative factors must not multiply into a gain.
    EXPECT_EQ(BonusPayout(-500, -1, 1), 0);
}

}  // namespace
}  // namespace services
