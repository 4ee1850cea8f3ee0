/*
 * Plays whole rounds from stacked cards and compares how they end on the screen and in the store.
 * The table kRounds holds one round per row, and StackedShoe plays each of them at three frame
 * rates. The HandActions tests look at the moment of decision instead: which buttons a hand is
 * offered, and that greyed ones and finished hands take no action. The last test fixes when a
 * round is settled relative to the turn of the hole card.
 */
#include <gmock/gmock.h>

#include "support/table_rig.h"

namespace {

namespace key = services::key;
using services::Money;
using test::TableRig;
using ::testing::IsSupersetOf;

/// A round from a bankroll of 1,000, in which all of `cards` are dealt and no other.
struct StackedRound {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    std::string_view name;
    // In the order dealt: player, dealer's open card, player, hole card, and then whatever is
    // drawn. A split first gives one card to the main hand and one to the other, before any
    // further move.
    std::string_view cards;
    // Captions of the buttons to press, separated by spaces. After a split they go to the main
    // hand until it is finished, then to the other. A hand that reaches 21 stands by itself and
    // needs no STAND.
    std::string_view moves;
    // Only texts that must be on the screen at the end; others may be there too.
    std::vector<std::string> texts;
    // The stored bankroll after the round, with the returned stake included.
    Money chips;
    // One rule that differs from the usual ones. The default switches the Charlie off and serves
    // as a filler in rows that only need another bet.
    std::pair<key::Key, int> rule = {key::kCharlie, 0};
    Money bet = 100;
};

// clang-format off
const StackedRound kRounds[] = {
    {"Win", "K 9 Q 9", "STAND", {"You Won!", "$100", "20", "18"}, 1100},
    {"Loss", "K 9 7 5 6", "STAND", {"You Lost!", "17", "20"}, 900},
    {"Push", "K 9 8 9", "STAND", {"Push!"}, 1000},
    {"Bust", "K 6 6 5 Q", "HIT", {"Busted!", "26", "11"}, 900},
    {"DealerBust", "K 6 2 K 9", "STAND", {"Dealer Busted!", "25"}, 1100},
    {"AceTurnsHard", "A 10 5 7 K 2", "HIT HIT STAND", {"You Won!", "18"}, 1100},
    {"TwentyOneStandsByItself", "5 10 6 10 K", "HIT", {"You Won!", "21"}, 1100},
    {"SixteenCards", "A 10 A 7 A A A A A A A A 2 A A A A 2", "HIT HIT HIT HIT HIT HIT HIT HIT HIT HIT HIT HIT HIT HIT STAND",
     {"You Won!", "18"}, 1100},

    {"NaturalAndNoDraw", "A 5 K 6", "", {"Blackjack!", "$150", "11"}, 1150},
    {"NaturalOnOddStake", "A 9 K 9", "", {"Blackjack!", "$7"}, 1007, {key::kCharlie, 0}, 5},
    {"NaturalPays2To1", "A 9 K 9", "", {"Blackjack!", "$200"}, 1200, {key::kBlackjackPayout, 1}},
    {"DealerNatural", "K K 9 A", "", {"Dealer Blackjack!"}, 900},
    {"BothNaturals", "A K K A", "", {"Push!"}, 1000},

    {"InsurancePaid", "K A 9 K", "YES", {"Insurance Paid Pack!"}, 1000},
    {"InsurancePaidOnOddStake", "K A 9 K", "YES", {"Insurance Paid Pack!"}, 1000, {key::kCharlie, 0}, 5},
    {"InsuranceDeclined", "K A 9 K", "NO", {"Dealer Blackjack!"}, 900},
    {"InsuranceLost", "K A 9 7", "YES STAND", {"You Won!"}, 1050},
    {"InsuredNaturals", "A A K K", "YES", {"Push!"}, 1100},
    {"InsuranceUnaffordable", "K A 9 K", "", {"Dealer Blackjack!"}, 0, {key::kCharlie, 0}, 1000},

    {"StandsOnSoft17", "K 6 8 A", "STAND", {"You Won!", "7 / 17"}, 1100},
    {"HitsSoft17", "K 6 8 A 3", "STAND", {"You Lost!", "10 / 20"}, 900, {key::kDealerAction, 1}},
    {"StandsOnHard17", "K 7 8 K", "STAND", {"You Won!"}, 1100, {key::kDealerAction, 1}},

    {"FiveCardCharlie", "2 5 3 6 2 4 K", "HIT HIT HIT", {"5 Cards!", "$100"}, 1100, {key::kCharlie, 1}},
    {"FifthCardBusts", "2 5 3 6 4 4 K", "HIT HIT HIT", {"Busted!"}, 900, {key::kCharlie, 1}},
    {"SevenCardCharlie", "2 K 2 K 2 2 2 2 2", "HIT HIT HIT HIT HIT", {"7 Cards!"}, 1100, {key::kCharlie, 2}},

    {"Double", "5 6 4 K 3 K", "DOUBLE", {"Dealer Busted!", "12", "$200"}, 1200},
    {"DoubleBusts", "K 6 2 K K", "DOUBLE", {"Busted!"}, 800},
    {"DoubleBesideTriple", "5 K 6 9 K", "x2", {"You Won!", "$200"}, 1200, {key::kTripleDown, 1}},
    {"Triple", "5 K 6 9 K", "x3", {"You Won!", "$300"}, 1300, {key::kTripleDown, 1}},
    {"Surrender", "K K 6 5", "SURRENDER", {"You Surrendered!"}, 950},
    {"SurrenderOnOddStake", "K K 6 5", "SURRENDER", {"You Surrendered!"}, 997, {key::kCharlie, 0}, 5},

    {"SplitWinsAndPushes", "10 9 Q 9 K 8", "SPLIT STAND STAND", {"You Won!", "Push!", "$100"}, 1100},
    {"SplitDoublesBoth", "8 6 8 K 3 2 K 9 K", "SPLIT DOUBLE DOUBLE", {"Dealer Busted!", "$400"}, 1400},
    {"SplitHandBusts", "9 6 9 K K 5 K 2", "SPLIT STAND HIT", {"You Won!", "Busted!", "$100"}, 1000},
    {"MainHandBusts", "9 7 9 K 5 K K", "SPLIT DOUBLE STAND", {"Busted!", "You Won!", "$100"}, 900},
    {"BothHandsBust", "8 6 8 5 7 7 K K", "SPLIT HIT HIT", {"Busted!", "11"}, 800},
    {"Split21IsNoNatural", "K 9 K 9 A A", "SPLIT", {"You Won!", "$200"}, 1200},
    {"SplitHandStandsOn21", "K 9 K 9 5 A", "SPLIT STAND", {"You Lost!", "You Won!", "21"}, 1000},
    {"SplitAcesGetOneCard", "A 9 A 9 2 9", "SPLIT", {"You Lost!", "You Won!"}, 1000},
    {"SplitAcesMayHit", "A 9 A 9 2 9 7", "SPLIT HIT STAND STAND", {"$200"}, 1200, {key::kHitSplitAces, 1}},
    {"NoCharlieAfterSplit", "2 K 2 K 2 K 2 2 2", "SPLIT HIT HIT HIT STAND STAND", {"You Lost!"}, 800, {key::kCharlie, 1}},
};
// clang-format on

class StackedShoe : public ::testing::TestWithParam<StackedRound> {};

// Builds a new rig for each rate, since a round changes the store and the shoe. The same cards and
// moves must end in the same texts and chips, whether a frame lasts a tenth of a second or a
// 240th.
TEST_P(StackedShoe, EndsAlikeAtEveryFrameRate) {
    const StackedRound& round = GetParam();
    for (const float rate : {10.0f, 60.0f, 240.0f}) {
        SCOPED_TRACE(rate);
        TableRig rig;
        rig.framesPerSecond = rate;
        rig.Store(round.rule.first, round.rule.second);
        // Leaves the payout as the only change to the chips. Otherwise the row that loses the
        // whole 1,000 would be given a new start instead of ending at 0.
        rig.Store(key::kLevelBonusDisabled, 1);
        rig.Sit();
        rig.Deal(round.cards, round.bet);
        rig.Play(round.moves);
        rig.WaitForOutcome();

        // Equality shows that the hole card was turned, that the dealer drew as often as he had
        // to, and that no stacked card was left over.
        EXPECT_EQ(rig.CardsShown(), round.cards);
        EXPECT_THAT(rig.Texts(), IsSupersetOf(round.texts));
        // Halves are dropped from what the player receives: a natural on 5 wins 7 and ends at
        // 1,007, and a surrendered 5 gives back 2 and ends at 997. With insured naturals on both
        // sides the bet is a push, and the insurance of 50 wins 100.
        EXPECT_EQ(rig.StoredChips(), round.chips);
        EXPECT_EQ(rig.StoredLong("04/03/26"), round.chips - 1000);
    }
}

// Names each case after its row instead of its index, so a failure tells which round it was.
INSTANTIATE_TEST_SUITE_P(Rounds, StackedShoe, ::testing::ValuesIn(kRounds),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(HandActions, AreOfferedAsTheRulesAllow) {
    struct Offer {
        std::pair<key::Key, int> rule;
        std::string_view cards;
        std::string_view moves;
        // The captions in the order in which the loop below asks for them, each followed by a
        // space.
        std::string_view offered;
        Money bet = 100;
    };
    // The dealer shows a 5 or lower throughout, so no question about insurance gets in the way. A
    // king and a queen may be split, as their values are equal. An ace and an 8 do not count as 9
    // for the restriction on doubling. With 500 left beside a bet of 500, tripling cannot be paid,
    // and the plain DOUBLE returns in place of x2 and x3.
    const Offer offers[] = {
        {{key::kCharlie, 0}, "9 5 10 5", "", "DOUBLE SURRENDER "},
        {{key::kCharlie, 0}, "2 5 2 5 2", "HIT", ""},
        {{key::kCharlie, 0}, "8 5 8 5 8 8", "SPLIT", "DOUBLE "},
        // Greyed when it cannot be paid, but after a split not offered then.
        {{key::kCharlie, 0}, "9 5 10 5", "", "DOUBLE SURRENDER ", 1000},
        {{key::kCharlie, 0}, "8 5 8 5 2 2", "SPLIT", "", 500},
        {{key::kDoubleDownAfterSplitRestricted, 1}, "8 5 8 5 2 2", "SPLIT", ""},
        {{key::kDoubleDownAfterSplitRestricted, 1}, "8 5 8 5 2 2", "SPLIT STAND", ""},
        {{key::kDoubleDownRestriction, 1}, "4 5 5 5", "", "DOUBLE SURRENDER "},
        {{key::kDoubleDownRestriction, 1}, "7 5 5 5", "", "SURRENDER "},
        {{key::kDoubleDownRestriction, 1}, "A 5 8 5", "", "SURRENDER "},
        {{key::kSurrenderRestricted, 1}, "K 5 Q 5", "", "DOUBLE SPLIT "},
        {{key::kTripleDown, 1}, "4 5 5 5", "", "x2 x3 SURRENDER "},
        {{key::kTripleDown, 1}, "4 5 5 5", "", "DOUBLE SURRENDER ", 500},
    };
    for (const Offer& offer : offers) {
        TableRig rig;
        rig.Store(offer.rule.first, offer.rule.second);
        rig.Sit();
        rig.Deal(offer.cards, offer.bet);
        rig.Play(offer.moves);
        rig.Wait(0.5f);
        std::string offered;
        // Taken as std::string, so that the space can be appended with +.
        for (const std::string caption : {"DOUBLE", "x2", "x3", "SPLIT", "SURRENDER"}) {
            if (rig.Sees(caption)) offered += caption + " ";
        }
        EXPECT_EQ(offered, offer.offered) << offer.rule.first << " " << offer.cards << " " << offer.moves;
    }
}

TEST(HandActions, GreyedButtonsDoNothing) {
    TableRig rig;
    rig.Sit();
    // The bet takes the whole bankroll, so neither a double nor a split can be paid.
    rig.Deal("8 5 8 5", 1000);
    rig.Play("DOUBLE SPLIT");
    EXPECT_EQ(rig.CardsShown(), "8 5 8");
    // The cash must not have gone below zero either.
    EXPECT_EQ(rig.Deck().bankroll.cash, 0);
}

TEST(HandActions, AFinishedHandTakesNoCardBeforeTheNextFixedStep) {
    for (const std::string_view move : {"DOUBLE", "STAND", "SURRENDER"}) {
        TableRig rig;
        // Frames of a millisecond let the taps arrive between the move and the next fixed step.
        rig.framesPerSecond = 1000;
        rig.Sit();
        rig.Deal("2 K 3 K 2 2 2");
        rig.Wait(1);
        // Looked up before the move, because the button may be gone afterwards while the taps
        // still have to land on its place.
        const platform::Vec2 hitButton = rig.FindText("HIT").value().Center();
        rig.Play(move);
        // Read only after the move, since DOUBLE draws a card of its own. The spare twos in the
        // stack would show up if another were dealt.
        const std::string cards = rig.CardsShown();
        rig.Tap(hitButton);
        rig.DoubleTap();
        EXPECT_EQ(rig.CardsShown(), cards) << move;
    }
}

}  // namespace

TEST(Dealer, SettlesASplitRoundBeforeHisHoleCardTurnsAndAnyOtherOnceItShows) {
    struct Case {
        std::string_view cards;
        std::string_view moves;
        bool settledUnseen;
    };
    // The first row ends 20 to 18 without a split, and the second splits tens into 20 and 18
    // against 18.
    for (const auto& [cards, moves, settledUnseen] :
         {Case{"K 9 Q 9", "STAND", false}, Case{"10 9 Q 9 K 8", "SPLIT STAND STAND", true}}) {
        SCOPED_TRACE(moves);
        TableRig rig;
        rig.Sit();
        rig.Deal(cards);
        rig.Play(moves);
        // Stops as soon as the round counts as over, so the next check sees the hole card as it is
        // at that moment.
        rig.WaitUntil([&] { return rig.Deck().round.IsOver(); });
        EXPECT_EQ(rig.Deck().round.hole.IsClosed(), settledUnseen);
    }
}
