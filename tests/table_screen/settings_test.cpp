/*
 * Walks through the options, privacy and rules pages and checks when a change counts: at once, at
 * the next visit or at the next launch. The tests press check boxes or tap a rule by the text of
 * its present value, then look at the stored number, the drawn page and the table's behaviour.
 * Stored values outlive a scene, so going in again on the same rig shows what was kept.
 */
#include "table_screen/panel_rig.h"

namespace test {
namespace {

constexpr std::string_view kChangeNotice = "Changes will take effect next game.";

TEST(Options, EachSwitchIsStoredAndTickedAlsoAfterARelaunch) {
    // The stored numbers follow no common pattern: on is 1, 2 or 0 depending on the key, so each
    // row carries both of its values. The rows must stand in the order of the check boxes, as the
    // row number is also the box's index.
    const struct {
        key::Key key;
        int on;
        int off;
    } rows[] = {{key::kUseHandGestures, 1, 2},
                {key::kUseTouchGestures, 1, 2},
                {key::kVolume, 2, 1},
                {key::kLevelBonusDisabled, 0, 1},
                {key::kCardTotalDisabled, 0, 1},
                {key::kNotificationsDisabled, 0, 1}};
    PanelRig rig;
    rig.Sit();
    rig.OpenFromDrawer("settingsButton");
    for (int row = 0; row < std::ssize(rows); ++row) {
        EXPECT_TRUE(rig.SeesPicture("toggleTick1"));
        rig.Click("checkBox", row);
        EXPECT_EQ(rig.StoredInt(rows[row].key), rows[row].off) << rows[row].key;
    }

    rig.Sit();
    rig.OpenFromDrawer("settingsButton");
    EXPECT_FALSE(rig.SeesPicture("toggleTick1"));
    for (int row = 0; row < std::ssize(rows); ++row) {
        rig.Click("checkBox", row);
        EXPECT_EQ(rig.StoredInt(rows[row].key), rows[row].on) << rows[row].key;
    }
}

TEST(Options, ActAtOnce) {
    PanelRig rig;
    rig.Launch();
    rig.ComeBack();
    // The player holds K and 2, which is 12, and the 3 comes next: if a gesture were still obeyed
    // as a hit, the hand would count three cards below.
    rig.Deal("K 9 2 9 3");
    rig.WaitFor("12");
    ASSERT_FALSE(rig.host.reminders.empty());

    rig.OpenFromDrawer("settingsButton");
    for (int row = 0; row < 6; ++row) rig.Click("checkBox", row);
    rig.Click("yesWood");
    rig.DoubleTap();
    rig.Swing(0.5f);
    EXPECT_EQ(rig.Deck().round.player.Count(), 2);
    EXPECT_TRUE(rig.Sees("HIT"));
    EXPECT_FALSE(rig.Sees("12"));
    EXPECT_EQ(rig.host.volume, 0);
    EXPECT_TRUE(rig.Deck().options.levelBonusDisabled);
    EXPECT_TRUE(rig.host.reminders.empty());
}

TEST(Privacy, BothBoxesChangeTogetherAndTheAdNetworkObeysAtTheNextLaunch) {
    PanelRig rig;
    rig.settings.privacyPolicyLink = "https://example.com/privacy";
    rig.Sit();
    ASSERT_TRUE(rig.host.adConsent);
    rig.OpenFromDrawer("privacyButton");
    rig.Click("privacyButton", 1);
    EXPECT_EQ(rig.host.Count("url https://example.com/privacy"), 1);
    // Only one box is pressed, yet no tick may be left in either. The consent itself is looked at
    // after the relaunch.
    rig.Click("checkBox", 1);
    EXPECT_FALSE(rig.SeesPicture("toggleTick1"));
    EXPECT_TRUE(rig.Sees(kChangeNotice));
    rig.Launch();
    EXPECT_FALSE(rig.host.adConsent);
}

TEST(RulesPage, TheDealerAndTheFeltObeyAChangeFromTheNextVisit) {
    const auto dealerCardsOnSoft17 = [](PanelRig& rig) {
        // The player stands on K Q against 6 A, a soft 17. A dealer who stands keeps two cards;
        // one who hits takes the 2 for 19 and has three.
        rig.Deal("K 6 Q A 2");
        rig.Play("STAND");
        rig.WaitForOutcome();
        return rig.Deck().round.dealer.Count();
    };
    PanelRig rig;
    rig.Sit();
    rig.OpenFromDrawer("rulesWood");
    rig.TapText("Stand Soft 17 ~");
    rig.WaitFor("0.44%");
    EXPECT_TRUE(rig.Sees(kChangeNotice));
    rig.Click("noWood");
    EXPECT_EQ(dealerCardsOnSoft17(rig), 2);
    EXPECT_TRUE(rig.SeesPicture("Labels/newDealerStandsOn17"));

    rig.Leave();
    rig.ComeBack();
    EXPECT_EQ(dealerCardsOnSoft17(rig), 3);
    EXPECT_TRUE(rig.SeesPicture("Labels/newDealerHitsSoft17"));
}

TEST(RulesPage, ResetNeedsASecondPressWithinThreeSeconds) {
    PanelRig rig;
    rig.Store(key::kDeckCount, 2);
    rig.Sit();
    rig.OpenFromDrawer("rulesWood");
    rig.TapButton("restartWood");
    rig.TapText("3 to 2 ~");
    EXPECT_TRUE(rig.Sees("Tap again to reset"));
    EXPECT_FALSE(rig.Sees(kChangeNotice));
    // After 3.1 seconds the press comes too late and only asks anew, so the decks stay at 2. The
    // next one, 2.9 seconds later, resets them to 6, along with the payout changed above.
    rig.Wait(3.1f);
    rig.TapButton("restartWood");
    EXPECT_EQ(rig.StoredInt(key::kDeckCount), 2);

    rig.Wait(2.9f);
    rig.TapButton("restartWood");
    EXPECT_EQ(rig.StoredInt(key::kDeckCount), 6);
    EXPECT_EQ(rig.StoredInt(key::kBlackjackPayout), 0);
}

TEST(RulesSetup, StartsTheTableAnewWheneverARuleDiffers) {
    const struct {
        // Each text names the value showing before the tap, so 6, 8 and 1 step the decks round to
        // 2. Tapping the payout twice brings it back to where it was, which must not reload.
        std::vector<std::string_view> taps;
        bool reloads;
    } cases[] = {{{}, false},
                 {{"3 to 2 ~", "2 to 1 ~"}, false},
                 {{"Stand Soft 17 ~"}, true},
                 {{"70% ~"}, true},
                 // Two decks give the player what the two limits on doubling take away.
                 {{"6 ~", "8 ~", "1 ~", "No Restriction ~", "Allowed ~"}, true}};
    for (const auto& example : cases) {
        SCOPED_TRACE(testing::PrintToString(example.taps));
        PanelRig rig;
        rig.Store(key::kRulesShown, 0);
        rig.Sit();
        rig.GoBack();
        for (const std::string_view value : example.taps) rig.TapText(value);
        rig.Click("yesColor");
        // Click has just waited one second, so a reloaded scene is younger than 2; an untouched
        // one has GoBack's two seconds behind it as well.
        EXPECT_EQ(rig.Engine().time.sinceSceneLoad < 2, example.reloads);
        EXPECT_EQ(rig.Deck().rules, table::Rules::Stored(rig.Engine().prefs));
        EXPECT_EQ(rig.StoredInt(key::kRulesShown), 1);
        EXPECT_TRUE(rig.FindButton("drawer"));
    }
}

TEST(RulesSetup, ForbidsADoubleAfterSplitThatAnUnknownNumberAllowed) {
    PanelRig rig;
    rig.Store(key::kRulesShown, 0);
    // A stored 2 shows as Allowed, and the tap writes 1 rather than counting on from it.
    rig.Store(key::kDoubleDownAfterSplitRestricted, 2);
    rig.Store(key::kSurrenderRestricted, 1);
    rig.Sit();
    rig.TapText("Allowed ~");
    EXPECT_EQ(rig.StoredInt(key::kDoubleDownAfterSplitRestricted), 1);
}

TEST(RulesSetup, ReprintsTheFelt) {
    PanelRig rig;
    rig.Store(key::kRulesShown, 0);
    rig.Store(key::kLanguage, static_cast<int>(services::LanguageIndex::Spanish));
    rig.Sit();
    rig.TapText("Pla. en 17 Blando ~");
    rig.TapText("3 a 2 ~");
    EXPECT_TRUE(rig.SeesPicture("Labels/dealerHitsSoft17Spa"));
    EXPECT_TRUE(rig.SeesPicture("Labels/blackjackPays2To1Spa"));
}

}  // namespace
}  // namespace test
