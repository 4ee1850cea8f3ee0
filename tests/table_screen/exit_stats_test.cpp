/*
 * Checks what leaving the table stores and reports, and what the exit screen tells about the
 * visit. The tests play rounds with fixed cards, open the screen by Back or from the drawer, and
 * compare texts, stored chips and the time scale, which almost stops there and has to be 1 again
 * afterwards.
 */
#include "table_screen/panel_rig.h"

namespace test {
namespace {

TEST(ExitStats, LeavingKeepsAnUndealtBetAndLosesADealtOne) {
    for (const bool dealt : {false, true}) {
        SCOPED_TRACE(dealt);
        // A dealt bet of 100 is forfeited, 1000 - 100 = 900; one that only lies on the felt comes
        // back.
        const services::Money kept = dealt ? 900 : 1000;
        PanelRig rig;
        rig.Sit();
        if (dealt) {
            rig.Deal("K 9 2 9");
        } else {
            rig.TapChip(100);
        }
        rig.GoBack();
        EXPECT_TRUE(rig.Sees(dealt ? "Cash: $900" : "Cash: $1,000"));
        EXPECT_LT(rig.Engine().time.scale, 0.05f);
        rig.Leave();
        EXPECT_EQ(rig.StoredChips(), kept);
        EXPECT_EQ(rig.StoredLong(key::kHighestChips), kept);
        EXPECT_EQ(rig.Engine().time.scale, 1);
    }
}

TEST(ExitStats, ATableBegunInAMereStripCanBeLeft) {
    PanelRig rig;
    rig.size = {64, 8192};
    rig.Sit();
    rig.Resize({540, 960});
    rig.Leave();
}

TEST(ExitStats, LeavingReportsScoresAndLetsTheMenuAskALongPlayerForARating) {
    for (const int seconds : {179, 180}) {
        PanelRig rig;
        rig.Store(key::kTotalTime, seconds);
        rig.StoreLevel(4);
        rig.Sit();
        rig.host.signedIn = true;
        rig.GoBack();
        rig.TapButton("yesColor");
        EXPECT_EQ(rig.StoredInt(key::kCanOfferRate), seconds == 180 ? 1 : 0);
        EXPECT_EQ(rig.host.Count("score level 4"), 1);
        EXPECT_EQ(rig.host.Count("score chips 1000"), 1);
    }
}

TEST(ExitStats, TellsTheVisitInFiguresAndTwoGraphsAndThenLetsPlayGoOn) {
    PanelRig rig;
    rig.StoreLevel(50);
    rig.Sit();
    // Two wins, a loss and a push, then a surrender below: 100 + 100 - 100 + 0 - 50 = 50. The
    // surrender counts as a loss, hence 2/2, and is one round of five, hence 20 percent. The cash
    // peaks at 1200 and ends at 1050.
    for (const auto* ranks : {"K 9 Q 9", "K 9 Q 9", "K K 7 9", "K 9 9 K"}) rig.StandOn(ranks);
    rig.Deal("K K 6 9");
    rig.Play("SURRENDER");
    rig.WaitForBetting();
    rig.OpenFromDrawer("exitButton");
    rig.Wait(2);
    for (const auto* text :
         {"Rounds\n\n5", "Earnings Today\n\n$50", "Cash Difference\n\n$50", "Average Bet\n\n$100",
          "Win/Lose\n\n2/2", "Win Ratio\n\n%50", "Surrender Ratio\n\n%20", "Blackjack Ratio\n\n%0", "+$100",
          "-$50", "Round\n1", "Round\n5"}) {
        EXPECT_TRUE(rig.Sees(text)) << text;
    }
    EXPECT_FALSE(rig.Sees("Round\n0"));

    rig.Swipe({450, 300}, {100, 300});
    rig.Wait(3);
    for (const auto* text : {"C a s h", "$1,200", "$1,050"}) EXPECT_TRUE(rig.Sees(text)) << text;
    EXPECT_FALSE(rig.Sees("+$100"));

    rig.Click("noColor");
    EXPECT_EQ(rig.Engine().time.scale, 1);
    rig.StandOn("K 9 Q 9");
    EXPECT_EQ(rig.StoredChips(), 1150);
}

}  // namespace
}  // namespace test
