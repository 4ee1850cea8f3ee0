/*
 * Checks what a round leaves behind beyond its chips: points, levels and their bonuses,
 * statistics, achievements and the hints that teach gestures. SitAtLevel prepares the stored
 * progress, and Win and Lose play rounds with a known end, so that a test can string several
 * together on one rig. Results come from the store, from the table's own state and from the events
 * of the fake host. Where a bonus would blur the figures, kLevelBonusDisabled is stored before
 * sitting down.
 */
#include <gmock/gmock.h>

#include "support/table_rig.h"

namespace {

namespace key = services::key;
using test::TableRig;

// Stores the same value as the highest level, so that the level at which the player sits down does
// not count as newly reached.
void SitAtLevel(TableRig& rig, int level, int points) {
    rig.Store(key::kLevel, level);
    rig.Store(key::kHighestLevel, level);
    rig.Store(key::kPoints, points);
    rig.Sit();
}

// The player stands on 20 against 18. One hand is won, without a natural, a double or a split.
void Win(TableRig& rig) {
    rig.Deal("K 9 Q 9");
    rig.Play("STAND");
    rig.WaitForOutcome();
}

// The dealer has a natural behind a king, so the round ends without a move and without a question
// about insurance.
void Lose(TableRig& rig, services::Money chip = 100) {
    rig.Deal("K K 9 A", chip);
    rig.WaitForOutcome();
}

TEST(Points, AreStoredWithAllThatTheRoundEarned) {
    struct Row {
        int level;
        std::string_view cards;
        std::string_view moves;
        int points;
    };
    const Row rows[] = {
        {1, "K 9 Q 9", "STAND", 50},    {3, "K 9 Q 9", "STAND", 20},     {3, "A 9 K 9", "", 25},
        {3, "5 K 6 9 K", "DOUBLE", 27}, {3, "A 9 A 9 2 9", "SPLIT", 20}, {3, "K A 9 K", "YES", 5},
        {3, "K 9 8 9", "STAND", 0},     {3, "K K 6 5", "SURRENDER", -5},
    };
    for (const Row& row : rows) {
        TableRig rig;
        // Ten points to start with leave room for the surrender, which takes 5 away.
        SitAtLevel(rig, row.level, 10);
        rig.Deal(row.cards);
        rig.Play(row.moves);
        rig.WaitForOutcome();
        // The same win gives 50 points at level 1 but 20 at level 3.
        EXPECT_EQ(rig.StoredInt(key::kPoints), 10 + row.points) << row.cards;
    }
}

TEST(Levels, PayTheirBonusOnceAndStoreItAtOnce) {
    TableRig rig;
    SitAtLevel(rig, 1, 51);
    Win(rig);
    rig.WaitFor("Level 2 Bonus: $4,000");
    EXPECT_EQ(rig.StoredInt(key::kHighestLevel), 2);
    // The 1,000 at the start, 100 won and the bonus of 4,000.
    EXPECT_EQ(rig.StoredChips(), 5100);

    Lose(rig);
    rig.WaitFor("You Are Down To Level 1");
    // 51 points and the 50 of the win made 101, one more than level 1 holds. The loss takes 5 and
    // leads back into level 1 at 96.
    EXPECT_EQ(rig.StoredInt(key::kPoints), 96);
    Win(rig);
    rig.WaitFor("You Are Now Level 2!");
    // The loss and the second win cancel out. Level 2 is reached again, but the stored highest
    // level is already 2, so no bonus is added.
    EXPECT_EQ(rig.StoredChips(), 5100);
}

TEST(Statistics, CountBothHandsOfASplitAlsoAtTheLevelCap) {
    TableRig rig;
    // The stored level is above the cap, so this also shows that wins are still counted when no
    // level is left to gain.
    SitAtLevel(rig, 120, 0);
    rig.Deal("K 9 K 9 A A");
    rig.Play("SPLIT");
    rig.WaitForOutcome();
    EXPECT_EQ(rig.host.Count("achievement split_and_win"), 1);
    EXPECT_EQ(rig.host.Count("achievement level_cap"), 1);
    rig.Deal("9 7 9 K 5 K K");
    rig.Play("SPLIT DOUBLE STAND");
    Win(rig);

    // Both hands of the first split, the second hand of the next one, and the last round.
    EXPECT_EQ(rig.StoredInt(key::kWinCount), 4);
    EXPECT_EQ(rig.StoredInt(key::kLongestStreak), 2);
    EXPECT_EQ(rig.StoredInt(key::kTotalSplit), 2);
    EXPECT_EQ(rig.StoredInt(key::kTotalRound), 13);
    EXPECT_EQ(rig.StoredInt(key::kPoints), 10'000);
    EXPECT_EQ(rig.StoredLong(key::kTotalBetNew), 400);
    EXPECT_EQ(rig.Deck().statistics.loseCount, 1);
    // The newest round comes last, with both hands of a split in one sum: the doubled main hand
    // loses 200 and the other wins 100, which gives -100.
    EXPECT_THAT(rig.Deck().statistics.earnings.amounts, ::testing::ElementsAre(0, 0, 0, 0, 200, -100, 100));
}

// Picks the achievements out of the host's events, in the order reported and without their prefix.
std::vector<std::string> AchievementsOf(const TableRig& rig) {
    std::vector<std::string> earned;
    for (const std::string& event : rig.host.events) {
        if (event.starts_with("achievement "))
            earned.push_back(event.substr(std::string_view("achievement ").size()));
    }
    return earned;
}

TEST(Achievements, AreReportedForTheRoundThatEarnedThem) {
    struct Row {
        std::string_view cards;
        std::string_view moves;
        std::vector<std::string> earned;
    };
    // Six cards count even when the hand loses with 14 against 18, but not when the sixth card
    // busts it. A bankroll that merely returns to 1,000, as with the paid insurance, does not earn
    // 1_000_dollars.
    const Row rows[] = {
        {"2 5 3 K 2 4 K K", "HIT HIT HIT", {"win", "5_card_twentyone", "1_000_dollars"}},
        {"5 K 6 9 K", "DOUBLE", {"win", "doubledown_twentyone", "1_000_dollars"}},
        {"K 6 5 K K", "STAND", {"win", "win_with_less_than_15", "1_000_dollars"}},
        {"2 K 2 8 2 2 3 3", "HIT HIT HIT HIT STAND", {"6_cards"}},
        {"2 K 2 8 2 2 5 K", "HIT HIT HIT HIT", {}},
        {"K K 6 5", "SURRENDER", {"surrender"}},
        {"K A 9 K", "YES", {"insurance_win"}},
        {"K 9 K 9 A A", "SPLIT", {"win", "split_and_win", "1_000_dollars"}},
    };
    for (const Row& row : rows) {
        TableRig rig;
        rig.Store(key::kLevelBonusDisabled, 1);
        rig.Sit();
        rig.Deal(row.cards);
        rig.Play(row.moves);
        rig.WaitForOutcome();
        // The order is free, but a missing, additional or repeated achievement fails.
        EXPECT_THAT(AchievementsOf(rig), ::testing::UnorderedElementsAreArray(row.earned)) << row.cards;
        EXPECT_EQ(rig.host.Count("score level 1"), 1) << row.cards;
    }
}

TEST(Achievements, NeedAStreakForTheStreakAndAConnectionForAny) {
    TableRig rig;
    rig.Store(key::kLevelBonusDisabled, 1);
    rig.Sit();
    for (int round = 0; round < 3; ++round) Win(rig);
    EXPECT_EQ(rig.host.Count("achievement 3_round_win_streak"), 1);

    rig.host.online = false;
    // Drops the events of the first three wins, so that only the round played offline is judged.
    rig.host.events.clear();
    Win(rig);
    EXPECT_THAT(AchievementsOf(rig), ::testing::IsEmpty());
    EXPECT_EQ(rig.host.Count("score level 1"), 0);
}

TEST(Bonuses, ABankruptPlayerStartsAgain) {
    TableRig rig;
    // With 50 points the loss cannot lead down a level, so the bonus is that of level 3.
    SitAtLevel(rig, 3, 50);
    Lose(rig, 1000);
    rig.WaitFor("Level 3 Bonus: $3,000");
    rig.WaitForBetting();
    rig.Wait(2);
    EXPECT_EQ(rig.StoredChips(), 3000);
    // The entry under the day's date holds the net change: 1,000 lost and 3,000 received.
    EXPECT_EQ(rig.StoredLong("04/03/26"), 2000);
    EXPECT_EQ(rig.host.Count("analytics All In (Lost)"), 1);
}

TEST(Bonuses, TheRestartBonusWaitsUntilItsBannerCanBeSeen) {
    TableRig rig;
    rig.StoreLong(key::kChips, 0);
    rig.Store(key::kRulesShown, 0);
    rig.Sit();
    // Long enough for a banner shown too early, behind the question about the rules, to be gone
    // before the test looks for it.
    rig.Wait(6);
    rig.TapButton("yesColor");
    rig.WaitFor("Level 1 Bonus: $1,000");
}

TEST(Bonuses, AVideoCountsInTheChipsOnAnUndealtBet) {
    TableRig rig;
    SitAtLevel(rig, 3, 0);
    rig.TapChip(500);
    rig.host.FinishVideo();
    rig.WaitFor("Video Bonus: $15.0K");
    // 500 in hand, the 500 that lie undealt on the felt, and the 15,000 of the video.
    EXPECT_EQ(rig.StoredChips(), 16'000);
    EXPECT_EQ(rig.StoredLong("04/03/26"), 15'000);
}

TEST(Hints, TeachAGestureOnlyWithAHandThatSuitsItAndOnlyOnce) {
    TableRig rig;
    rig.Store(key::kDoubleTapShown, 0);
    rig.Sit();
    // Plays a whole round and tells whether the hint was seen during it. The calls below share one
    // rig, so their order matters: a first round, then an unsuitable 13, then a 5 that brings up
    // the hint, and the same 5 once it has been shown.
    const auto teaches = [&](std::string_view cards) {
        rig.Deal(cards);
        rig.Wait(0.5f);
        const bool seen = rig.SeesPart("to hit!");
        rig.Play("STAND");
        return seen;
    };
    EXPECT_FALSE(teaches("2 9 3 9")) << "not in the first round";
    EXPECT_FALSE(teaches("K 9 3 9"));
    EXPECT_TRUE(teaches("2 9 3 9"));
    EXPECT_FALSE(teaches("2 9 3 9"));
}

}  // namespace
