/*
 * Checks the statistics screen: its two graphs, its figures, its resets and the clearing out of
 * old daily records. StatisticsRig stores a career whose numbers give results that are easy to
 * work out, and OpenStatistics launches and goes to the screen by way of the awards. The daily
 * records are stored under their date, day first, and the rig's current day is the fourth of March
 * 2026.
 */
#include "menu/menu_rig.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

class StatisticsRig : public MenuRig {
public:
    StatisticsRig() {
        // Neither 0 nor 1, so that a reset to either shows up as a change.
        for (const key::Key counter : kCounters) Store(counter, 2);
        Store(key::kTotalTime, 26 * 3600 + 61);
        Store(key::kTotalRound, 6);
        for (const key::Key level : {key::kLevel, key::kHighestLevel, key::kPoints}) Store(level, 4);
        StoreLong(key::kTotalBetNew, 600);
        StoreLong(key::kHighestChips, 9000);
        StoreLong("04/03/26", 300);
        StoreLong("03/03/26", 900);
        StoreLong("02/03/26", -500);
        // Seven days back, one day too old for the graph, which covers today and the six days
        // before.
        StoreLong("25/02/26", 77);
    }

    void OpenStatistics() {
        Launch();
        Push("awards");
        Push("statsButton");
    }

    /// The amounts of the graph in view, from left to right.
    std::vector<std::string> GraphAmounts() const {
        std::vector<std::string> amounts = Texts();
        // An amount has its dollar sign first or right after a plus or minus, at position 0 or 1.
        // Longer captions have it further on, and for a text without one `find` returns npos,
        // which is also above 1.
        std::erase_if(amounts, [](const std::string& text) { return text.find('$') > 1; });
        return amounts;
    }

    static constexpr key::Key kCounters[] = {
        key::kLongestStreak,      key::kTotalHit,        key::kTotalSplit,     key::kTotalDoubledown,
        key::kTotalSurrender,     key::kTotalWin,        key::kTotalBlackjack, key::kCountedCardTotal,
        key::kCountedCardCorrect, key::kCountedCardWrong};
};

TEST(MenuStatistics, TheGraphsShowEachDaysEarningsAndTheBalanceWorkedBackFromThem) {
    StatisticsRig rig;
    rig.OpenStatistics();
    EXPECT_THAT(rig.GraphAmounts(), ElementsAre("$0", "$0", "$0", "$0", "-$500", "+$900", "+$300"));
    EXPECT_THAT(rig.Texts(), IsSupersetOf({"E a r n i n g s", "02/26", "03/04"}));
    rig.FlickLeft();
    // Worked back from today's 1,000: less 300 gives 700 for yesterday, less 900 gives -200, which
    // gets no bar, and adding back the loss of 500 gives 300 for that day and the three before it.
    EXPECT_THAT(rig.GraphAmounts(), ElementsAre("$300", "$300", "$300", "$300", "$700", "$1,000"))
        << "a day that ended below nothing has no bar";
    rig.Back();
    rig.Push("statsButton");
    EXPECT_TRUE(rig.Sees("E a r n i n g s"));
}

TEST(MenuStatistics, TheFiguresSurviveLongCareersAndNoRounds) {
    StatisticsRig rig;
    rig.OpenStatistics();
    // Six rounds with 600 bet average 100, and 2 hits or 2 wins in 6 rounds give 0.33 and 33
    // percent.
    EXPECT_THAT(rig.Texts(), IsSupersetOf({"Total Time\n\n26:01:01", "Average Bet\n\n$100",
                                           "Hit / Round\n\n0.33", "Win Ratio\n\n%33"}));
    // A billion wins times 100 no longer fits in 32 bits, yet the ratio must come out at 50. The
    // zero rounds further down would be a divisor, and must give zeros.
    rig.Store(key::kTotalRound, 2'000'000'000);
    rig.Store(key::kTotalWin, 1'000'000'000);
    rig.OpenStatistics();
    EXPECT_TRUE(rig.Sees("Win Ratio\n\n%50"));
    rig.Store(key::kTotalRound, 0);
    rig.OpenStatistics();
    EXPECT_THAT(rig.Texts(), IsSupersetOf({"Average Bet\n\n$0", "Hit / Round\n\n0.00", "Win Ratio\n\n%0"}));
}

TEST(MenuStatistics, EachResetClearsOnlyWhatItNames) {
    std::vector<key::Key> stats{key::kTotalTime, key::kTotalRound, key::kTotalBetNew, key::kHighestChips};
    stats.insert(stats.end(), std::begin(StatisticsRig::kCounters), std::end(StatisticsRig::kCounters));
    // Each row names the keys that one choice may change, and one value to expect afterwards. The
    // cash reset touches the three records within the graph but not the one from the twenty-fifth
    // of February. Answering No changes nothing.
    const struct {
        const char* choice;
        const char* answer;
        std::vector<key::Key> changed;
        key::Key probe;
        platform::PreferenceValue value;
    } resets[] = {
        {"Statistics", "insuranceYes", stats, key::kTotalRound, 1},
        {"Level and Points", "insuranceYes", {key::kLevel, key::kHighestLevel, key::kPoints}, key::kLevel, 1},
        {"Cash",
         "insuranceYes",
         {key::kChips, "04/03/26", "03/03/26", "02/03/26"},
         key::kChips,
         "ZAAAAAAAAAA="},
        {"Cash", "insuranceNo", {}, key::kLevel, 4},
    };
    for (const auto& reset : resets) {
        SCOPED_TRACE(reset.choice);
        StatisticsRig rig;
        rig.OpenStatistics();
        rig.Push("restart");
        // Copied once the reset screen is open, so that what the launch itself stores is not taken
        // for an effect of the reset.
        const platform::PreferenceValues before = rig.host.stored;
        rig.TapText(reset.choice);
        rig.Push(reset.answer);

        std::vector<key::Key> changed;
        for (const auto& [name, value] : rig.host.stored) {
            if (!before.contains(name) || before.at(name) != value) changed.emplace_back(name);
        }
        EXPECT_THAT(changed, UnorderedElementsAreArray(reset.changed));
        EXPECT_EQ(rig.host.stored.at(std::string(reset.probe)), reset.value);
        // Opened again, the screen must have forgotten the choice made before.
        rig.Push("restart");
        EXPECT_FALSE(rig.SeesPicture("Menu/check"));
    }
}

TEST(MenuStatistics, PlayDropsOnlyTheRecordsThatHaveLeftTheGraph) {
    StatisticsRig rig;
    // The oldest day still in the graph. It must survive the start of play, while the record one
    // day older goes.
    rig.StoreLong("26/02/26", 1);
    rig.Launch();
    rig.Push("play");
    EXPECT_TRUE(rig.host.stored.contains("26/02/26"));
    EXPECT_FALSE(rig.host.stored.contains("25/02/26"));
}

}  // namespace
}  // namespace test
