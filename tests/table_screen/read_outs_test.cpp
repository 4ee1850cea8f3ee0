#include <gtest/gtest.h>

#include "support/table_rig.h"

namespace {

using test::TableRig;

/// Over the shoe, whose read-out slides out from the right.
constexpr platform::Vec2 kShoe{480, 200};

bool ShowsShoePanel(const TableRig& rig) {
    return rig.SeesPicture("cards");
}

TEST(ShoePanel, ASecondTapPutsItAway) {
    TableRig rig;
    rig.Sit();
    rig.Tap(kShoe);
    rig.Wait(0.5f);
    EXPECT_TRUE(ShowsShoePanel(rig));
    EXPECT_TRUE(rig.Sees("218"));
    rig.Tap(kShoe);
    rig.Wait(0.5f);
    EXPECT_FALSE(ShowsShoePanel(rig));
}

TEST(ShoePanel, CountsUpToTheFullShoeWhileItIsReshuffled) {
    TableRig rig;
    // One deck, with the cut card after its tenth card.
    rig.Store(services::key::kDeckCount, 1);
    rig.Store(services::key::kPenetrationPercentage, 20);
    rig.Sit();
    rig.Deal("K 9 6 9 K");
    rig.Play("HIT");
    rig.Deal("K 9 6 5 K");
    rig.Play("HIT");
    rig.WaitUntil([&] { return rig.Deck().shoePanel.shufflingSecs > 0; });
    rig.Wait(0.4f);
    EXPECT_TRUE(ShowsShoePanel(rig));
    EXPECT_FALSE(rig.Sees("10"));
    rig.Wait(0.6f);
    EXPECT_TRUE(rig.Sees("10"));
    EXPECT_FALSE(rig.SeesPicture("hiLo"));
}

TEST(ShoePanel, TellsTheDecksLeftWhenAWholeDeckHasGone) {
    TableRig rig;
    rig.Sit();
    // Decks are told only some seconds after the shoe was last shuffled.
    rig.Wait(5);
    // The tenth card leaves 208 of the 218 before the cut card.
    rig.Deal("2 K 3 6 2 2 2 2 2 K");
    rig.Play("HIT HIT HIT HIT HIT STAND");
    rig.WaitForOutcome();
    EXPECT_TRUE(rig.Sees("Deck(s)"));
    EXPECT_TRUE(rig.Sees("4"));
    EXPECT_FALSE(rig.SeesPicture("hiLo"));
}

}  // namespace
