/*
 * Plays the betting phase through touches on a TableRig: taps on chips of the rack, taps and holds
 * on the bet spot, and swipes along the rack. A test stores a bankroll if the usual 1,000 will not
 * do, sits down, stakes chips, and then reads the screen, the stored chips or the round itself.
 * The chips have to be in the store before the player sits down, which is why SitWith does both in
 * that order.
 */
#include <gmock/gmock.h>

#include "support/table_rig.h"

namespace {

namespace key = services::key;
using services::Money;
using test::TableRig;
using ::testing::ElementsAre;

constexpr platform::Vec2 kBetSpot{270, 576};

void SitWith(TableRig& rig, Money chips) {
    rig.StoreLong(key::kChips, chips);
    rig.Sit();
}

// Looks for a button with the picture of each denomination, so the result keeps the order of
// kChipDenominations and is empty when no chip is offered.
std::vector<Money> Rack(TableRig& rig) {
    std::vector<Money> values;
    for (const Money value : services::kChipDenominations) {
        if (rig.FindButton(rig.Deck().chipSet.RackPicture(value))) values.push_back(value);
    }
    return values;
}

void SwipeAlongRack(TableRig& rig) {
    rig.Swipe({100, 900}, {400, 900});
}

TEST(Betting, TheRackFollowsTheBankroll) {
    const std::pair<Money, std::vector<Money>> racks[] = {
        {4, {1}},
        {120, {1, 5, 10, 50, 100}},
        {999, {1, 5, 10, 50, 100, 500}},
        {1000, {5, 10, 50, 100, 500, 1000}},
        {10'000, {10, 50, 100, 500, 1000, 10'000}},
        {2'000'000, {1000, 10'000, 50'000, 100'000, 500'000, 1'000'000}},
        {INT64_MAX, {100'000, 500'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000}},
    };
    // The rack holds the six highest chips that the bankroll can pay: 999 still shows the 1, while
    // at 1,000 the new chip pushes it out.
    for (const auto& [chips, rack] : racks) {
        TableRig rig;
        SitWith(rig, chips);
        EXPECT_EQ(Rack(rig), rack) << chips;
    }
}

TEST(Betting, ATapTakesTheLastChipBackAndAHoldTakesAll) {
    TableRig rig;
    rig.Sit();
    for (const Money chip : {100, 50, 10}) rig.TapChip(chip);
    // Removes only the 10 staked last, so 160 becomes 150.
    rig.Tap(kBetSpot);
    rig.WaitFor("$150");
    rig.Down(kBetSpot);
    rig.Wait(1.3f);
    rig.Up();
    rig.WaitFor("1,000");
    EXPECT_FALSE(rig.Sees("DEAL"));
    rig.Wait(1);
    EXPECT_FALSE(rig.SeesPicture("ChipsOriginal/chip100"));
}

TEST(Betting, AllInIsReportedAndTheStakeLeavesTheStore) {
    TableRig rig;
    SitWith(rig, 1234);
    SwipeAlongRack(rig);
    // The swipe stakes the largest affordable chip again and again: 1,234 leaves 234 after the
    // 1000, then 34, then 4, which is paid in ones.
    EXPECT_THAT(rig.Deck().round.chips, ElementsAre(1000, 100, 100, 10, 10, 10, 1, 1, 1, 1));
    rig.Stack("K 9 Q 9");
    rig.TapText("DEAL");
    EXPECT_EQ(rig.StoredChips(), 0);
    rig.Play("STAND");
    rig.WaitForOutcome();
    for (const char* event : {"analytics All In (Bet)", "achievement all_in", "analytics All In (Win)",
                              "achievement double_or_nothing", "sound soundAllInWin"}) {
        EXPECT_EQ(rig.host.Count(event), 1) << event;
    }
}

TEST(Betting, TheBetHoldsThirtyChipsFromTheRackAndFortyFourInAll) {
    TableRig rig;
    SitWith(rig, 99'999 + 300);
    for (int chip = 0; chip < 30; ++chip) rig.TapChip(100);
    EXPECT_THAT(Rack(rig), ElementsAre());
    SwipeAlongRack(rig);
    EXPECT_EQ(rig.Deck().round.chips.size(), 44U);
    // After 30 taps 97,299 is left, and the 14 chips still allowed are one of 50,000, four of
    // 10,000, seven of 1,000 and two of 100.
    EXPECT_EQ(rig.Deck().round.player.bet, 3000 + 97'200);
    EXPECT_EQ(rig.Deck().bankroll.cash, 99);
}

TEST(Betting, NoChipTakesTheBetAboveTheCap) {
    TableRig rig;
    SitWith(rig, 10'000'100'000);
    rig.TapChip(100'000);
    for (int chip = 0; chip < 10; ++chip) rig.TapChip(1'000'000'000);
    // Nine of the ten big chips are taken. A billion is still in hand for the tenth, so it is the
    // cap that refuses it and not the bankroll.
    EXPECT_EQ(rig.Deck().round.player.bet, 9'000'100'000);
    SwipeAlongRack(rig);
    EXPECT_LE(rig.Deck().round.player.bet, table::kBetCap);
}

TEST(Betting, TheFiguresOfABetOfMillionsShrinkByDegrees) {
    TableRig rig;
    SitWith(rig, 2'000'000);
    rig.TapChip(1'000'000);
    // Bound by reference, so that both checks read the size as it is at that moment.
    const float& size = rig.Deck().zooms.betTextSize;
    rig.Wait(0.3f);
    EXPECT_LT(size, table::Zooms::kBetText);
    EXPECT_GT(size, table::Zooms::kMillionsBetText + 0.001f);
    rig.Wait(5);
    EXPECT_NEAR(size, table::Zooms::kMillionsBetText, 1e-4);
}

TEST(Betting, ANaturalIsPaidExactlyAtAHugeStakeAndTheBankrollNeverWraps) {
    // The first stake wins 1,500,000,001.5, of which the half is dropped; the second would
    // overflow and has to stop at INT64_MAX.
    for (const auto& [before, after] : {std::pair<Money, Money>{1'000'000'001, 2'500'000'002},
                                        std::pair<Money, Money>{INT64_MAX - 5, INT64_MAX}}) {
        TableRig rig;
        rig.Store(key::kLevelBonusDisabled, 1);
        SitWith(rig, before);
        SwipeAlongRack(rig);
        rig.Stack("A 9 K 9");
        rig.TapText("DEAL");
        rig.WaitForOutcome();
        EXPECT_EQ(rig.StoredChips(), after);
    }
}

}  // namespace
