/*
 * Plays the menu through a rig with fake host services and checks what the daily bonus, sibling
 * games, videos, offerwall credits and the wheel pay. A test stores the player's state first,
 * since the launch acts on it, then launches at a chosen date, pushes buttons and compares
 * balances. A balance starts at 1000 chips unless the test stores another. Launching again on the
 * same rig keeps what was stored, which is how the tests prove that something pays only once.
 */
#include <limits>

#include "menu/menu_rig.h"

namespace test {
namespace {

constexpr Money kMostMoney = std::numeric_limits<Money>::max();

class MenuBonuses : public testing::Test, public MenuRig {
protected:
    /// Clockwise, letting go over the chip.
    void ThrowWheel() { Swipe({350, 330}, {350, 400}, 0.05f); }
    bool SeesCongrats() const { return SeesPart("Congrats!"); }
    /// The all but invisible button along the bottom edge.
    void TapStrip() {
        TapButton("white");
        Settle();
    }
};

// At level 3 a plain day pays 5000 a level, so 15,000; a Friday doubles that, and a holiday pays
// five times as much. A holiday goes before a Friday, but only in languages that keep it: 25
// December 2026 is a Friday and pays 75,000 in language 1, yet 30,000 in language 0.
TEST(DailyBonus, DependsOnTheDateAndTheLanguage) {
    const struct {
        const char* date;
        int language;
        Money bonus;
        const char* words;
    } days[] = {
        {"2026-03-05", 1, 15'000, "Your $15.0K Level 3 Daily Bonus Is Here!"},
        {"2026-03-06", 1, 30'000, "It's Friday!"},
        {"2026-10-24", 1, 15'000, "Daily"},
        {"2026-10-25", 1, 75'000, "Happy Halloween!"},
        {"2026-10-29", 0, 75'000, "29 Ekim Kutlu Olsun!"},
        {"2026-10-29", 4, 15'000, "Quotidien"},
        {"2026-11-26", 1, 75'000, "Happy Thanksgiving!"},
        {"2027-11-25", 1, 15'000, "Daily"},
        {"2026-12-25", 1, 75'000, "Merry Christmas!"},
        {"2026-12-25", 0, 30'000, "Bugün Cuma!"},
        {"2027-01-01", 7, 75'000, "ハッピー・ニュー・イヤー！"},
        {"2026-04-23", 12, 75'000, "23 Nisan Kutlu Olsun!\nYour"},
    };
    for (const auto& day : days) {
        SCOPED_TRACE(std::string(day.date) + " in language " + std::to_string(day.language));
        // A new rig for each row, so that no balance or bonus date carries over from the row
        // before.
        MenuRig rig;
        rig.Store(key::kLevel, 3);
        rig.Store(key::kLanguage, day.language);
        rig.LaunchAt(std::string(day.date) + " 09:00:00");
        EXPECT_TRUE(rig.SeesPart(day.words));
        rig.Push("insuranceYes");
        EXPECT_EQ(rig.Chips(), 1000 + day.bonus);
    }
}

TEST_F(MenuBonuses, ADayHasOneOfferAndTheSameDayOfAnotherMonthHasItsOwn) {
    LaunchAt("2026-02-04 09:00:00");
    EXPECT_TRUE(OnHub()) << "while no month is stored, the day alone decides";

    LaunchAt("2026-03-05 09:00:00");
    Wait(1);
    EXPECT_EQ(host.Count("sound dingSound"), 1);
    EXPECT_EQ(host.Count("sound chipFallSound") + host.Count("sound chipFallSound2"), 5);
    // Leaves the offer without collecting. The later launch that day must not bring it back, and
    // the balance stays at 1000.
    Back();
    LaunchAt("2026-03-05 23:00:00");
    EXPECT_TRUE(OnHub());
    EXPECT_EQ(Chips(), 1000) << "the back key forfeits it";

    // Again the fifth day, but of another month, so comparing the day alone would wrongly withhold
    // the offer.
    LaunchAt("2026-04-05 09:00:00");
    EXPECT_TRUE(Sees("COLLECT"));
    EXPECT_EQ(StoredInt(key::kTipOfTheDay), 2);
}

// A balance of 100 is replaced by the 5000 and books 0, while 101 grows to 5101 and books 5000.
// The third row needs more than 32 bits, and the last stops at the largest amount instead of
// wrapping round, though the full 5000 is still booked.
TEST(DailyBonus, ReplacesASmallBalanceAndNeverOverflowsALargeOne) {
    const struct {
        Money before;
        int level;
        Money after;
        Money booked;
    } players[] = {
        {100, 1, 5000, 0},
        {101, 1, 5101, 5000},
        {1000, 1'000'000, 5'000'001'000, 5'000'000'000},
        {kMostMoney - 1, 1, kMostMoney, 5000},
    };
    for (const auto& player : players) {
        MenuRig rig;
        rig.StoreLong(key::kChips, player.before);
        rig.Store(key::kLevel, player.level);
        rig.LaunchAt("2026-03-05 09:00:00");
        rig.Push("insuranceYes");
        EXPECT_EQ(rig.Chips(), player.after);
        EXPECT_EQ(rig.StoredLong(key::kHighestChips), player.after);
        // The booking is stored under the date itself, written as day, month and two-digit year.
        EXPECT_EQ(rig.StoredLong("05/03/26"), player.booked);
    }
}

TEST_F(MenuBonuses, TheDailyBonusInvitesToTheOtherGamesWhileThereAreSome) {
    Store(key::kAvailableGameCount, 3);
    settings.otherGamesLink = "https://example.com/games";
    LaunchAt("2026-03-05 09:00:00");
    ASSERT_TRUE(SeesPart("multiply your bonuses"));
    // The connection is checked at the tap, so the same button works as soon as the host is online
    // again.
    host.online = false;
    TapStrip();
    EXPECT_TRUE(Sees("Check your Internet connection!"));
    host.online = true;
    TapStrip();
    EXPECT_EQ(host.Count("url https://example.com/games"), 1);
    EXPECT_EQ(LabelOf("Download Other App"), "Main Menu Bonus");
    Push("insuranceYes");

    // With these two games installed the invitation is gone, and the text must match in full.
    host.installedApps = {settings.pelloraId, settings.varnelId};
    LaunchAt("2026-03-06 09:00:00");
    EXPECT_TRUE(Sees("It's Friday!\nYour $30.0K Friday Bonus Is Here!"));
    EXPECT_FALSE(SeesPart("multiply your bonuses"));
}

TEST_F(MenuBonuses, SiblingGamesPayOnceAndMultiplyLaterBonuses) {
    Store(key::kLevel, 2);
    host.installedApps = {settings.pelloraId, settings.ombrixId};
    Launch();
    // The two games pay 200,000 and 400,000 at the first launch.
    EXPECT_EQ(Chips(), 1000 + 200'000 + 400'000);

    LaunchAt("2026-03-05 09:00:00");
    Push("insuranceYes");
    // The balance starts from 601,000, so the second launch has not paid for the games again.
    // Level 2 alone would give 10,000; two installed games make it 30,000.
    EXPECT_EQ(Chips(), 601'000 + 30'000);
    EXPECT_TRUE(OnHub());
}

TEST_F(MenuBonuses, AVideoPaysWhatItsTilePromises) {
    Launch();
    Push("earnChips");
    EXPECT_TRUE(Sees("+$5,000"));
    host.online = false;
    Push("sponsor");
    EXPECT_TRUE(Sees("Check your internet connection!"));
    host.online = true;
    host.videoReady = false;
    Push("sponsor");
    EXPECT_TRUE(Sees("Your clip is not ready yet!"));
    Wait(3);
    EXPECT_FALSE(Sees("Your clip is not ready yet!"));
    // Neither failed attempt may have started a video.
    EXPECT_EQ(host.Count("video"), 0);

    host.videoReady = true;
    Push("sponsor");
    ASSERT_EQ(host.Count("video"), 1);
    // The reward comes when the video ends, not when it starts.
    host.FinishVideo();
    Settle();
    EXPECT_TRUE(SeesPart("You earned $5,000!\nBalance: $6,000"));
    EXPECT_EQ(host.Count("achievement backer"), 1);
    Push("insuranceYes");
    EXPECT_TRUE(Sees("$ 6,000"));
}

TEST_F(MenuBonuses, PendingOfferwallCreditsArePaidOnce) {
    Store(key::kOfferwallCredits, 255);
    Launch();
    Wait(16);
    // The 255 credits add 250 chips. A second payment within the 16 seconds would show as a higher
    // balance.
    EXPECT_EQ(Chips(), 1250);
}

TEST_F(MenuBonuses, ASpinPaysByItsTicksAndThenCoolsDownForThreeHours) {
    Store(key::kLevel, 3);
    Launch();
    Settle();
    ThrowWheel();
    // Dragging the wheel ticks too, but those ticks earn nothing, so they are taken off the count
    // later.
    const int ticksUnderFinger = host.Count("sound tickSound");
    Push("shop");
    EXPECT_TRUE(OnHub()) << "neither the throw nor a button leaves a paying spin";
    WaitUntil([&] { return SeesCongrats(); });
    const Money paid = Chips() - 1000;
    const Money ticks = host.Count("sound tickSound") - ticksUnderFinger;
    EXPECT_GE(ticks, 20);
    EXPECT_EQ(paid % 300, 0);
    // A tick is worth 300 chips here, so 24 ticks pay about 7200. One tick of difference is
    // allowed.
    EXPECT_NEAR(static_cast<double>(paid / 300), static_cast<double>(ticks), 1);
    EXPECT_EQ(host.Count("achievement roulette"), 1);
    // The cooldown of three hours is 10,800 seconds, and the reminder is set for its end.
    EXPECT_EQ(host.Count("reminder spin 10800"), 1);

    // Fixes the last spin at noon, so a launch at 14:59:58 has two seconds of cooldown left.
    Store(key::kSpinBonusTime, "2026-03-04 12:00:00");
    LaunchAt("2026-03-04 14:59:58");
    EXPECT_TRUE(Sees("00:00:02"));
    ThrowWheel();
    // The cooldown runs out during this wait, but what counts is the moment of the throw.
    Wait(7);
    EXPECT_EQ(Chips(), 1000 + paid) << "a spin that began too early earns nothing";
    WaitFor("SPIN");
    ThrowWheel();
    WaitUntil([&] { return SeesCongrats(); });
}

TEST_F(MenuBonuses, AnUnreadableSpinTimeIsNoCooldownAndASlowMachineStillPays) {
    // Not in the year-first form that the spin test stores. The wheel must then be free to spin
    // rather than locked.
    Store(key::kSpinBonusTime, "04.03.2026 11:00");
    framesPerSecond = 10;
    Launch();
    WaitFor("SPIN");
    // At ten frames a second this swipe spans only about two frames, yet it must still count as a
    // throw that pays.
    Swipe({270, 280}, {270 + 110, 480}, 0.2f);
    WaitUntil([&] { return SeesCongrats(); });
}

}  // namespace
}  // namespace test
