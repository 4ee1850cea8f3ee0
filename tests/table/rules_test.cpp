/*
 * Checks the table rules from two sides: how a press changes a rule, its label and the house edge,
 * and what becomes of nonsense in the store. The first test needs no table and works on
 * preferences filled with the default rules. The second plays a complete round, since bad values
 * could do harm at any point between sitting down and the payout.
 */
#include <gtest/gtest.h>

#include <climits>

#include "services/rule_defaults.h"
#include "support/table_rig.h"

namespace {

namespace key = services::key;
using table::Rule;

TEST(Rules, StepThroughTheirValuesAndMoveTheEdge) {
    struct Step {
        Rule rule;
        int presses;
        std::string_view label;
        float edge;
    };
    // The edge is a percentage, 0.22 under the default rules and negative when the player has the
    // advantage. The steps wrap around: from six decks one press leads to 8 and the next to 1, and
    // three presses bring the Charlie back to Inactive and the edge back to 0.22.
    const Step steps[] = {
        {Rule::Decks, 1, "8 ~", 0.24f},
        {Rule::Decks, 2, "1 ~", -0.24f},
        {Rule::Penetration, 4, "20% ~", 0.22f},
        {Rule::DealerAction, 1, "Hit Soft 17 ~", 0.44f},
        {Rule::BlackjackPayout, 1, "2 to 1 ~", -2.05f},
        {Rule::Charlie, 1, "5 Card ~", -1.24f},
        {Rule::Charlie, 3, "Inactive ~", 0.22f},
        {Rule::DoubleDownRestriction, 1, "On Totals 9-11 ~", 0.31f},
        {Rule::DoubleDownAfterSplit, 1, "Not Allowed ~", 0.30f},
        {Rule::TripleDown, 1, "Allowed ~", -1.42f},
        {Rule::Surrender, 1, "Not Allowed ~", 0.29f},
        {Rule::HitSplitAces, 1, "Allowed ~", 0.03f},
    };
    for (const Step& step : steps) {
        test::FakeHost host;
        platform::Preferences prefs(host);
        // Every row starts again from the defaults, so its edge shows the effect of one rule
        // alone.
        services::StoreDefaultRules(prefs);
        for (int press = 0; press < step.presses; ++press) table::StepRule(prefs, step.rule);
        EXPECT_EQ(table::RuleValueLabel(prefs, step.rule, services::LanguageIndex::English), step.label);
        EXPECT_NEAR(table::HouseEdge(prefs), step.edge, 1e-4) << step.label;
    }
}

TEST(Rules, AbsurdStoredValuesStillGiveATableToPlayAt) {
    for (const int absurd : {INT_MIN, -1, 1000, INT_MAX}) {
        SCOPED_TRACE(absurd);
        test::TableRig rig;
        for (const key::Key name :
             {key::kDeckCount, key::kPenetrationPercentage, key::kCharlie, key::kDealerAction, key::kTheme,
              key::kCardTheme, key::kChipTheme, key::kLanguage, key::kLevel, key::kPoints, key::kTotalTime,
              key::kWinCount}) {
            rig.Store(name, absurd);
        }
        // Whatever level comes of the absurd value, no bonus may be mixed into the 1,100 expected
        // below.
        rig.Store(key::kLevelBonusDisabled, 1);
        rig.Sit();
        rig.Deal("K 9 Q 9");
        rig.Play("STAND");
        rig.WaitFor("You Won!");
        EXPECT_EQ(rig.StoredChips(), 1100);
        // The six decks of the defaults have 312 cards, and 70 percent of them, rounded down, is
        // 218.
        EXPECT_EQ(rig.Deck().shoe.CutCardIndex(), 218);
        EXPECT_EQ(rig.host.Count("analytics Theme (Classic)"), 0);
    }
}

}  // namespace
