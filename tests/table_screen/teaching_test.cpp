/*
 * Checks the tutorial pages, the betting hints and the tip at the start. Their progress lives in
 * stored values, so the tests set those before Sit and then see what comes up by itself, in what
 * order, and when it is marked as done.
 */
#include "table_screen/panel_rig.h"

namespace test {
namespace {

constexpr std::string_view kPages[] = {"GestureHelp/gestureAllIn", "GestureHelp/gestureHit",
                                       "GestureHelp/gestureStand", "GestureHelp/gestureBonus",
                                       "GestureHelp/gestureCloseGesture"};

TEST(Tutorial, ComesUpByItselfInJapaneseUntilItIsFinished) {
    PanelRig rig;
    rig.Store(key::kLanguage, static_cast<int>(services::LanguageIndex::Japanese));
    rig.Store(key::kSwipeShown, 0);
    rig.Sit();
    rig.Wait(2);
    for (const std::string_view page : kPages) {
        EXPECT_TRUE(rig.SeesPicture(page)) << page;
        // The mark is still unset while the last page is up, so only finishing sets it; the second
        // Sit below relies on that.
        EXPECT_EQ(rig.StoredInt(key::kSwipeShown), 0);
        rig.Click("yesWood");
    }
    rig.TapChip(100);
    rig.WaitFor("配る>");

    rig.Sit();
    rig.Wait(2);
    EXPECT_FALSE(rig.SeesPicture(kPages[0]));
}

TEST(Tutorial, AHastyTapSkipsNoPageAndItOpensAgainAtTheFirst) {
    PanelRig rig;
    rig.Sit();
    rig.OpenFromDrawer("gestureHelp");
    // TapButton does not wait, so the second press lands while the page is still turning and must
    // be ignored.
    rig.TapButton("yesWood");
    rig.Click("yesWood");
    EXPECT_TRUE(rig.SeesPicture(kPages[1]));
    rig.Swipe({500, 150}, {40, 150});
    rig.Wait(1);
    EXPECT_TRUE(rig.SeesPicture(kPages[2]));
    rig.Click("noWood");
    rig.OpenFromDrawer("gestureHelp");
    EXPECT_TRUE(rig.SeesPicture(kPages[0]));
}

TEST(BettingHints, FollowOneAnotherOverTheFirstRounds) {
    PanelRig rig;
    for (const key::Key hint : {key::kBettingShown, key::kRebetShown, key::kAllInShown, key::kLeftCardsShown,
                                key::kRetrieveAllShown, key::kSwingRetrieveShown}) {
        rig.Store(hint, 0);
    }
    rig.Sit();
    rig.WaitFor("Tap on chips to bet!");
    EXPECT_GT(rig.Deck().round.roundTime, 3);
    rig.TapChip(10);
    rig.WaitFor("Tap\non your bet\nto retrieve it!");
    rig.StandOn("K 9 Q 9");
    rig.WaitFor("Double-tap to rebet!");

    rig.DoubleTap();
    for (int chip = 0; chip < 3; ++chip) rig.TapChip(10);
    rig.WaitFor("Tap and hold\nto retrieve all!");
    // Holding for 1.5 seconds retrieves the whole bet, so three more chips have to be laid before
    // there is something for the swing hint to take back.
    rig.Down({270, 576});
    rig.Wait(1.5f);
    rig.Up();
    for (int chip = 0; chip < 3; ++chip) rig.TapChip(10);
    rig.WaitFor("Swing the device backwards\nto retrieve your bet.");
    rig.StandOn("K 9 Q 9");

    rig.WaitFor("Swing device forward\n or swipe on the chips\nto bet all!");
    rig.StandOn("K 9 Q 9");
    rig.WaitFor("Tap the shoe\nto reveal how\nmany cards are\nstill in play.");
}

TEST(BettingHints, OnlyTheAllInHintThatIsSeenFavoursItsRound) {
    PanelRig rig;
    rig.Store(key::kRebetShown, 0);
    rig.Store(key::kAllInShown, 0);
    rig.Sit();
    rig.StandOn("K 9 Q 9");
    rig.DoubleTap();
    rig.Deal("K 9 Q 9");
    rig.Play("STAND");
    // The panel is opened before betting begins, so the hint comes due where it cannot be seen and
    // the round must not be marked. Closing the panel shows the hint and sets the mark.
    rig.OpenFromDrawer("settingsButton");
    rig.WaitForBetting();
    rig.Wait(2);
    EXPECT_FALSE(rig.Deck().hints.showAllInRound);

    rig.Click("yesWood");
    EXPECT_TRUE(rig.Sees("Swing device forward\n or swipe on the chips\nto bet all!"));
    EXPECT_TRUE(rig.Deck().hints.showAllInRound);
}

TEST(StartTip, ShowsBrieflyFromTheSecondLaunchAndFallsBackToTheFirstTip) {
    const struct {
        // With 0 earlier launches the tip stays hidden even though one is stored.
        int earlierLaunches;
        // 6 picks a text of its own, while 20 and -1 both give the first tip.
        int tip;
        std::string_view text;
        bool shown;
    } cases[] = {{5, 6, "Never split 5s.", true},
                 {0, 6, "Never split 5s.", false},
                 {5, 20, "Never take insurance.", true},
                 {5, -1, "Never take insurance.", true}};
    for (const auto& example : cases) {
        PanelRig rig;
        rig.Store(key::kGameStartCount, example.earlierLaunches);
        rig.Store(key::kTipOfTheDay, example.tip);
        rig.Sit();
        EXPECT_EQ(rig.SeesPart(example.text), example.shown) << example.tip;
        rig.Wait(3.5f);
        EXPECT_FALSE(rig.SeesPart(example.text));
    }
}

}  // namespace
}  // namespace test
