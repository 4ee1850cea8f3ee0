/*
 * Checks what the table makes of the stored preferences when it starts: an empty store, one
 * without the mark for the gesture tutorial, and one with a level above the cap. The store is
 * prepared first and the table launched afterwards, because the values are read and completed
 * during the start. The results are then looked up both in the store and in the table's panels and
 * levels.
 */
#include <gtest/gtest.h>

#include "support/table_rig.h"

namespace {

namespace key = services::key;
using services::LanguageIndex;

TEST(StartUp, FillsAFirstVisitWithTheDefaults) {
    test::TableRig rig;
    rig.host.stored.clear();
    rig.host.locale = platform::Locale::FromName("en_US");
    // An entry that the start has to remove. It is stored after the clearing, which would
    // otherwise have taken it away and left the later check without meaning.
    rig.Store("TotalRound120", 7);
    rig.LaunchInto(services::scene::kTable);
    rig.Wait(1);

    for (const auto& [name, value] : {std::pair<key::Key, int>{key::kDeckCount, 6},
                                      {key::kLevel, 1},
                                      {key::kUseHandGestures, 1},
                                      {key::kUseTouchGestures, 1},
                                      {key::kPlayedOnce, 1},
                                      {key::kSwipeShown, 1}}) {
        EXPECT_EQ(rig.StoredInt(name), value) << name;
    }
    platform::Preferences prefs(rig.host);
    // Only the presence of the points is checked here, not their value.
    EXPECT_TRUE(prefs.HasKey(key::kPoints));
    EXPECT_FALSE(prefs.HasKey("TotalRound120"));
    // The edge that belongs to the default rules, stored along with them.
    EXPECT_FLOAT_EQ(prefs.GetFloat(key::kHouseEdge), 0.22f);
    EXPECT_EQ(rig.Deck().bankroll.initialCash, 0);
    // On the very first start the rules are not asked for.
    EXPECT_TRUE(rig.Deck().panels.rulesShown);
}

TEST(StartUp, BringsUpTheGestureTutorialByItselfOnlyInJapanese) {
    for (const LanguageIndex language : {LanguageIndex::English, LanguageIndex::Japanese}) {
        test::TableRig rig;
        rig.StoreRegularPlayer();
        // Takes away this one entry of an otherwise regular player, so that only the language
        // differs between the two passes.
        rig.host.stored.erase(std::string(key::kSwipeShown));
        rig.Store(key::kLanguage, static_cast<int>(language));
        rig.Sit();
        const bool japanese = language == LanguageIndex::Japanese;
        // Japanese leaves the tutorial marked as not yet shown, so it comes up; in English it is
        // marked as shown without having appeared.
        EXPECT_EQ(rig.StoredInt(key::kSwipeShown), japanese ? 0 : 1);
        EXPECT_EQ(rig.Deck().panels.swipeShown, !japanese);
    }
}

TEST(StartUp, HoldsAStoredLevelAboveTheCapAtTheCap) {
    test::TableRig rig;
    rig.StoreRegularPlayer();
    rig.Store(key::kLevel, 120);
    rig.Store(key::kPoints, 5);
    rig.Sit();
    EXPECT_EQ(rig.Deck().levels.level, table::kLevelCap);
    // The 5 stored points are not kept: a level held at the cap counts as full, with 100 points
    // for each level.
    EXPECT_EQ(rig.Deck().levels.points, table::kLevelCap * 100);
}

}  // namespace
