/*
 * Drives the table's drawer and its panels through taps and keys, and reads the result from the
 * drawn texts, the stored values and the deck's panel state. Each test builds its own PanelRig,
 * stores what it needs before Sit, and mostly lets a panel settle with Click or GoBack before the
 * next touch. The last test gives up that patience: it feeds seeded random input to the same
 * controls and then has to reach the main menu.
 */
#include "table/controls/navigation.h"
#include "table_screen/panel_rig.h"

namespace test {
namespace {

using table::Mode;
using table::Panel;

constexpr std::string_view kEarnChips = "Watch short video to earn chips!";
constexpr std::string_view kColumn[] = {"strategy",      "gestureHelp",   "settingsButton", "rulesWood",
                                        "earnChipsWood", "privacyButton", "exitButton"};

TEST(Drawer, WhileAPanelIsUpOnlyTheButtonsThatCloseItAct) {
    // Each opener is tried against the seven buttons of kColumn, which makes 21 fresh rigs. The
    // privacy page is the odd one: its own button leaves it up, while the settings and rules
    // buttons close it.
    const std::map<std::string_view, std::set<std::string_view>> closers = {
        {"strategy", {"strategy"}},
        {"earnChipsWood", {"earnChipsWood"}},
        {"privacyButton", {"settingsButton", "rulesWood"}}};
    for (const auto& [opener, closing] : closers) {
        for (const std::string_view button : kColumn) {
            SCOPED_TRACE(std::string(opener) + ", then " + std::string(button));
            PanelRig rig;
            rig.Sit();
            rig.OpenFromDrawer(opener);
            const Panel opened = rig.Deck().panels.open;
            ASSERT_NE(opened, Panel::None);
            rig.Click(button);
            EXPECT_EQ(rig.Deck().panels.open, closing.contains(button) ? Panel::None : opened);
            EXPECT_EQ(table::CurrentMode(rig.Deck()), Mode::TableHud);
        }
    }
}

TEST(Drawer, TheRulesButtonLeavesItsPageForTheSettingsButton) {
    PanelRig rig;
    rig.Sit();
    rig.OpenFromDrawer("settingsButton");
    // The rules button puts the settings away, and its page waits until the settings button is
    // pressed. Once that page is confirmed, the settings button leads to the switches again.
    rig.Click("rulesWood");
    rig.Click("settingsButton");
    EXPECT_TRUE(rig.Sees("RULES"));
    rig.Click("yesWood");
    rig.OpenFromDrawer("settingsButton");
    EXPECT_TRUE(rig.Sees("Hand Gestures"));
}

TEST(Drawer, TheBackKeyDropsTheWaitingRulesPageBeforeItAsksToLeave) {
    PanelRig rig;
    rig.Sit();
    rig.OpenFromDrawer("rulesWood");
    // The second press puts the open rules page away but leaves it waiting, so the first Back only
    // closes the drawer and the second one reaches the exit screen.
    rig.Click("rulesWood");
    rig.GoBack();
    EXPECT_FALSE(rig.Deck().panels.drawerOn);
    EXPECT_EQ(table::CurrentMode(rig.Deck()), Mode::TableHud);
    rig.GoBack();
    EXPECT_EQ(table::CurrentMode(rig.Deck()), Mode::ExitStats);
}

TEST(BonusPanel, OnlyAFinishedVideoPaysWhatTheRibbonSays) {
    PanelRig rig;
    rig.StoreLevel(7);
    rig.Sit();
    rig.OpenFromDrawer("earnChipsWood");
    EXPECT_TRUE(rig.Sees("+$35.0K"));
    // A video that is started but not finished pays nothing. Only the second one ends, so the
    // chips go from 1000 to 1000 + 35'000 = 36'000 although two videos were counted.
    rig.Click("sponsorWood");
    EXPECT_EQ(rig.StoredChips(), 1000);

    rig.Click("sponsorWood");
    rig.host.FinishVideo();
    rig.Wait(2);
    EXPECT_EQ(rig.host.Count("video"), 2);
    EXPECT_EQ(rig.StoredChips(), 36'000);
    EXPECT_TRUE(rig.Sees(kEarnChips));
}

TEST(BonusPanel, TellsWhyThereIsNoVideo) {
    PanelRig rig;
    rig.Sit();
    rig.OpenFromDrawer("earnChipsWood");
    rig.host.videoReady = false;
    rig.Click("sponsorWood");
    EXPECT_TRUE(rig.Sees("Your clip is not ready yet!"));
    rig.Wait(3);
    EXPECT_FALSE(rig.Sees("Your clip is not ready yet!"));

    rig.host.online = false;
    rig.Click("sponsorWood");
    EXPECT_TRUE(rig.Sees("Check your internet connection!"));
    EXPECT_EQ(rig.host.Count("video"), 0);
}

TEST(BankruptPanel, WaitsBehindTheExitScreenAndPaysOnce) {
    PanelRig rig;
    rig.StoreLong(key::kChips, 0);
    rig.StoreLevel(12);
    rig.Sit();
    rig.Deck().panels.bonusRestartOn = true;
    rig.Wait(2);
    EXPECT_TRUE(rig.SeesPart("TIP OF THE DAY"));
    rig.Deck().statistics.loseCount = 5;
    rig.Frame();
    EXPECT_TRUE(rig.Sees("A Word About Fairness"));

    rig.GoBack();
    EXPECT_FALSE(rig.SeesPart("Bankrupt!"));
    rig.Click("noColor");
    EXPECT_TRUE(rig.Sees("+$12.0K"));
    EXPECT_EQ(rig.StoredChips(), 0);

    // The taps follow each other without the wait that Click would add, so the second may meet a
    // panel on its way out. It must add nothing: 12'000, not 24'000.
    rig.TapButton("restartWood");
    rig.TapButton("restartWood");
    rig.WaitForBetting();
    EXPECT_EQ(rig.StoredChips(), 12'000);
    EXPECT_FALSE(rig.SeesPart("Bankrupt!"));
}

void DoAnything(PanelRig& rig, platform::Random& random) {
    const auto anywhere = [&] {
        return platform::Vec2{random.Int(0, rig.size.width), random.Int(0, rig.size.height)};
    };
    const auto& buttons = rig.Screen().buttons;
    const int choice = random.Int(0, 10);
    // With the exit screen up, buttons are not picked at random, so yesColor cannot end the visit
    // in the middle of a run. Choices 0 and 1 still send the two keys.
    if (rig.Deck().panels.exitScreen && choice > 1) {
        rig.TapButton("noColor");
    } else if (choice == 0) {
        rig.Press(platform::Key::Back);
    } else if (choice == 1) {
        rig.Press(platform::Key::Menu);
    } else if (choice == 2 || buttons.empty()) {
        // The start is drawn in a statement of its own because the evaluation order of function
        // arguments is unspecified, and one seed has to give one swipe.
        const platform::Vec2 from = anywhere();
        rig.Swipe(from, anywhere(), 0.05f);
    } else {
        rig.Tap(buttons[random.Int(0, static_cast<int>(buttons.size()))].bounds.Center());
    }
    // The pause can be zero, so input also falls on panels that are still moving.
    rig.Wait(0.02f * static_cast<float>(random.Int(0, 20)));
}

/// Plays at random, and then leaves.
void TryAnything(PanelRig& rig, std::uint64_t seed) {
    platform::Random random(seed);
    rig.Sit();
    for (int step = 0; step < 80; ++step) {
        DoAnything(rig, random);
        const table::Panels& panels = rig.Deck().panels;
        // A failed ASSERT returns from this function alone: the remaining steps and the leaving
        // are skipped, and the caller goes on with its next seed.
        ASSERT_TRUE(panels.drawerOn || panels.open == Panel::None) << "an unseen panel hides the controls";
    }
    // The way on from the rules, and then the way out of the tutorial and of the table.
    if (!rig.Deck().panels.rulesShown) rig.Click("yesColor");
    rig.GoBack();
    rig.Leave();
}

TEST(Panels, NoOrderOfTapsKeysAndSwipesBarsTheWayOut) {
    // Also at a first visit in Japanese, where the rules and then the tutorial come before the table.
    for (const bool firstVisit : {false, true}) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "first visit " << firstVisit << ", seed " << seed);
            PanelRig rig;
            if (firstVisit) {
                rig.Store(key::kRulesShown, 0);
                rig.Store(key::kSwipeShown, 0);
                rig.Store(key::kLanguage, static_cast<int>(services::LanguageIndex::Japanese));
            }
            TryAnything(rig, seed);
        }
    }
}

}  // namespace
}  // namespace test
