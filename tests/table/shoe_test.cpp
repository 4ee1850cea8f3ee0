/*
 * Follows the shoe through dealing, counting and shuffling. A short shoe brings the cut card
 * within two rounds, so that a shuffle can be placed in the middle of a split or at the end of a
 * round. The remaining tests cover the panel with its count, the same cards from the same seed,
 * and the steering that favours a new player.
 */
#include <gmock/gmock.h>

#include "support/table_rig.h"

namespace {

namespace key = services::key;
using test::TableRig;

/// One deck, with the cut card after its tenth card.
void SitAtShortShoe(TableRig& rig) {
    rig.Store(key::kDeckCount, 1);
    // 20 percent of 52 cards is 10.4, which is rounded down.
    rig.Store(key::kPenetrationPercentage, 20);
    rig.Sit();
}

TEST(Shoe, PanelShowsCardsLeftAndCountsTheHoleCardOnlyWhenItTurns) {
    TableRig rig;
    rig.Sit();
    rig.Deal("2 K 3 Q");
    rig.Tap({480, 200});
    rig.Wait(0.5f);
    // The cut card lies after 218 cards, and four are dealt. The count is 1 from the open 2, K and
    // 3; the queen in the hole takes it to 0 only once she is turned.
    EXPECT_THAT(rig.Texts(), ::testing::IsSupersetOf({"214", "1"}));
    rig.Play("STAND");
    rig.WaitForBetting();
    EXPECT_EQ(rig.Deck().shoe.runningCount, 0);
}

TEST(Shoe, TellsTheDecksLeftWhenAWholeDeckRemainsBeforeTheCutCard) {
    TableRig rig;
    rig.Store(key::kDeckCount, 2);
    rig.Sit();
    rig.Wait(3);
    // The cut card lies after 72 cards, so 52 are left after the twentieth.
    for (int round = 1; round <= 5; ++round) {
        rig.Deal("K 9 Q 9");
        rig.Wait(0.5f);
        // Only a whole number of decks is told: the fourth round leaves 56 cards, which does not
        // count as one.
        EXPECT_EQ(rig.Sees("Deck(s)"), round == 5) << round;
        rig.Play("STAND");
    }
}

TEST(Shoe, IsShuffledAtTheCutCardBetweenTheTwoCardsOfASplit) {
    TableRig rig;
    SitAtShortShoe(rig);
    // Uses five cards and the next deal four, so the first card of the split is the tenth and the
    // second one comes from the new shoe.
    rig.Deal("K 9 6 9 K");
    rig.Play("HIT");
    rig.Deal("8 9 8 9 2");
    rig.Play("SPLIT");

    const table::Deck& deck = rig.Deck();
    EXPECT_EQ(rig.host.Count("sound soundShortShuffle"), 1);
    EXPECT_EQ(deck.shoe.next, 1);
    EXPECT_EQ(deck.round.split.cards.back(), deck.shoe.cards[0]);
    // The count starts again with the shuffle, so the cards of this round dealt before it no
    // longer matter.
    EXPECT_EQ(deck.shoe.runningCount, services::GetCount(deck.shoe.cards[0].rank));
}

TEST(Shoe, AnEarlyTapDuringAShuffleLeavesNothingOnTheFelt) {
    TableRig rig;
    SitAtShortShoe(rig);
    rig.Wait(3);
    // Taken before any bet, as the measure of an empty felt.
    const std::size_t scenery = rig.Screen().sprites.size();
    rig.Deal("K 9 6 9 K");
    rig.Play("HIT");
    rig.Deal("K 9 6 5 K");
    rig.Play("HIT");
    rig.WaitUntil([&] { return rig.Deck().round.phase == table::Phase::Clearable; });
    // Makes sure that the tap comes before the hole card is turned; otherwise the rest would test
    // a different case.
    ASSERT_TRUE(rig.Deck().round.hole.IsClosed());
    rig.Tap({100, 300});
    rig.Wait(8);
    EXPECT_EQ(rig.Screen().sprites.size(), scenery);
    // A hole card turned late must not be counted into the new shoe.
    EXPECT_EQ(rig.Deck().shoe.runningCount, 0);
}

TEST(Shoe, DealsTheSameCardsFromOneSeedAtAnyFrameRate) {
    // Plays ten cards, which brings on the shuffle, and returns a copy of the new shoe, since the
    // rig ends with the call.
    const auto secondShoe = [](float rate) {
        TableRig rig;
        rig.framesPerSecond = rate;
        SitAtShortShoe(rig);
        for (int round = 0; round < 2; ++round) {
            rig.Deal("K 9 6 9 K");
            // Lasts 5 frames at the one rate and 120 at the other, which must not alter the
            // shuffle.
            rig.Swipe({50, 300}, {400, 300}, 0.5f);
            rig.Play("HIT");
        }
        rig.WaitForBetting();
        return rig.Deck().shoe.cards;
    };
    EXPECT_EQ(secondShoe(10), secondShoe(240));
}

TEST(Steering, GivesANewPlayerHighCardsAndTheDealerLowOnesOrABust) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        TableRig rig;
        rig.seed = seed;
        rig.Store(key::kTotalRound, 1);
        rig.Sit();
        // Stacks the opposite of what steering gives, so the checks below can only hold if it
        // overrides the stack.
        rig.Deal("2 K 3 K");
        const table::Round& round = rig.Deck().round;
        for (const auto card : round.player.cards) EXPECT_GE(services::GetValue(card.rank), 9);
        for (const auto card : round.dealer.cards) EXPECT_LE(services::GetValue(card.rank), 8);

        // A natural has already finished the hand and leaves no button to press.
        if (!round.player.finished) rig.Play("STAND");
        rig.WaitForOutcome();
        // A copy without the last card shows the total from which the dealer drew it: below 13,
        // unless he busted.
        table::Hand beforeLast = round.dealer;
        beforeLast.cards.pop_back();
        EXPECT_TRUE(beforeLast.BestHandTotal() < 13 || round.dealer.IsBusted()) << rig.CardsShown();
    }
}

}  // namespace
