/*
 * Plays the counting drill from the screen and checks its points, time limits, statistics and the
 * banking of a run into the stored chips. A test enters the scene, starts with Play and answers
 * through the rig. Points stay with the run until it is banked, which must happen exactly once, so
 * several tests compare the stored chips with the points earned.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "stacking/stack_shoe.h"
#include "trainer/count_instructions.h"
#include "trainer/trainer_rig.h"

namespace test {
namespace {

namespace key = services::key;
using platform::Key;
using services::Money;
using services::scene::kMainMenu;
using testing::Contains;

// The limit tightens as the run goes on: 10 seconds for the first five answers, 5 up to the
// fifteenth, 3 up to the fiftieth and 2 from then on. The argument counts answers already given,
// so 4 still grants 10 and 5 grants 5.
int SecondsGrantedAfter(int rightAnswers) {
    if (rightAnswers < 5) return 10;
    if (rightAnswers < 15) return 5;
    return rightAnswers < 50 ? 3 : 2;
}

// Returns the live deck of the component on the camera, so the drill's scene must be loaded, and a
// later comparison needs a copy.
const trainer::CountingDeck& DeckOf(TrainerRig& game) {
    return game.Engine().world.MainCamera().Get<trainer::CountInstructions>()->drill.deck;
}

void LeaveByDialog(TrainerRig& game) {
    game.Press(Key::Back);
    game.TapButton("yesColor");
    game.WaitForScene(kMainMenu);
}

TEST(Drill, CanBeCountedFromTheScreenThroughReshufflesAndAResize) {
    constexpr int kAnswers = 76;
    TrainerRig game;
    game.Enter();
    game.Play();

    Money earned = 0;
    std::set<std::string> dealtSinceShuffle;
    for (int answer = 1; answer <= kAnswers; ++answer) {
        SCOPED_TRACE(answer);
        // The deck is reshuffled after 19 cards, so the set starts empty at answers 1, 20, 39 and
        // 58. In between, a repeated picture makes emplace report false.
        if (answer % 19 == 1) dealtSinceShuffle.clear();
        EXPECT_TRUE(dealtSinceShuffle.emplace(CardsOnScreen(game).back().picture.Name()).second);
        if (answer == 30) {
            const trainer::CountingDeck before = DeckOf(game);
            game.Resize({1280, 720});
            game.Wait(0.1f);
            EXPECT_EQ(DeckOf(game).cards, before.cards);
            EXPECT_EQ(DeckOf(game).next, before.next);
        }
        game.Wait(0.3f);

        // Both divisions drop the remainder, and the seconds have to be read before the answer
        // resets them. At level 5 with 10 seconds left, the first answer earns (10 / 4 + 2 * 5) /
        // 4 = (2 + 10) / 4 = 3.
        earned += (game.SecondsShown() / 4 + (answer + 1) * TrainerRig::kLevel) / 4;
        game.AnswerRight();
        ASSERT_EQ(game.PointsShown(), earned);
        ASSERT_EQ(game.SecondsShown(), SecondsGrantedAfter(answer));
    }
    EXPECT_EQ(game.StoredLong(key::kChips), TrainerRig::kChips);

    LeaveByDialog(game);
    EXPECT_EQ(game.StoredLong(key::kChips), TrainerRig::kChips + earned);
    EXPECT_EQ(game.StoredInt(key::kHighestStage), kAnswers);
    EXPECT_EQ(game.host.Count("sound dingSound"), kAnswers);
}

TEST(Drill, BanksARunExactlyOnceHoweverItEndsAndTheSceneIsLeft) {
    struct Step {
        const char* name;
        void (*take)(TrainerRig&);
    };
    const Step endings[] = {
        {"wrong answer",
         [](TrainerRig& game) {
             game.AnswerWrong();
             game.WaitFor("Wrong Answer!");
         }},
        {"time-out", [](TrainerRig& game) { game.WaitFor("Time Is Up!"); }},
        {"time-out behind the exit dialog",
         [](TrainerRig& game) {
             game.Press(Key::Back);
             // After three right answers the limit is still 10 seconds, so 11 seconds let it run
             // out behind the dialog.
             game.Wait(11);
             game.TapButton("noColor");
             game.Wait(0.2f);
             EXPECT_TRUE(game.Sees("Time Is Up!"));
         }},
    };
    const Step waysOut[] = {
        {"back key and yes", LeaveByDialog},
        {"exit button and yes",
         [](TrainerRig& game) {
             game.TapButton("exitButton");
             game.TapButton("yesColor");
             game.WaitForScene(kMainMenu);
         }},
        {"restart", [](TrainerRig& game) { game.Restart(); }},
        {"restart and leave",
         [](TrainerRig& game) {
             game.Restart();
             LeaveByDialog(game);
         }},
        {"back key on the rule pages",
         [](TrainerRig& game) {
             game.TapButton("plusCirclePressedWood");
             game.Press(Key::Back);
             game.WaitForScene(kMainMenu);
         }},
        {"closing the game", [](TrainerRig& game) { game.Close(); }},
    };
    constexpr Money kEarned = 3 + 4 + 5;
    for (const Step& ending : endings) {
        for (const Step& wayOut : waysOut) {
            SCOPED_TRACE(std::string(ending.name) + ", " + wayOut.name);
            TrainerRig game;
            game.Enter();
            game.Play();
            game.AnswerRight(3);
            ending.take(game);
            EXPECT_TRUE(game.Sees("$12 added to table!"));

            wayOut.take(game);
            EXPECT_EQ(game.StoredLong(key::kChips), TrainerRig::kChips + kEarned);
            game.Close();
            EXPECT_EQ(game.StoredLong(key::kChips), TrainerRig::kChips + kEarned);
            EXPECT_EQ(game.StoredLong(key::kHighestChips), TrainerRig::kChips + kEarned);
            EXPECT_EQ(game.EarningsToday(), kEarned);
            EXPECT_EQ(game.StoredInt(key::kHighestStage), 3);
            // The address comparison picks out the first row of endings, so the wrong answer has
            // to stay there and the loop has to use a reference. A time-out counts as no answer.
            const int wrong = &ending == endings ? 1 : 0;
            EXPECT_EQ(game.StoredInt(key::kCountedCardCorrect), 3);
            EXPECT_EQ(game.StoredInt(key::kCountedCardWrong), wrong);
            EXPECT_EQ(game.StoredInt(key::kCountedCardTotal), 3 + wrong);
        }
    }
}

TEST(Drill, HugePointsNeitherWrapNorOverfillTheBankroll) {
    constexpr Money kMost = std::numeric_limits<Money>::max();
    constexpr int kLevel = std::numeric_limits<int>::max();
    TrainerRig game;
    game.Store(key::kLevel, kLevel);
    game.StoreLong(key::kChips, kMost - 1);
    game.Enter();
    game.Play();
    game.AnswerRight();
    // The level is widened to Money before it is doubled, as an int would overflow: (2 +
    // 4'294'967'294) / 4 = 1'073'741'824. The bankroll has room for just 1 more and stops at the
    // maximum.
    EXPECT_EQ(game.PointsShown(), (2 + 2 * Money{kLevel}) / 4);
    game.Close();
    EXPECT_EQ(game.StoredLong(key::kChips), kMost);
}

TEST(Drill, ANegativeStoredLevelCostsNoChips) {
    TrainerRig game;
    // By the usual reckoning the first answer would give (2 - 2000) / 4 = -499; no such loss may
    // reach the chips.
    game.Store(key::kLevel, -1000);
    game.Enter();
    game.Play();
    game.AnswerRight(3);
    game.Close();
    EXPECT_EQ(game.StoredLong(key::kChips), TrainerRig::kChips);
}

TEST(Drill, RestartClearsTheClothAndTheRunButNotTheVisitsStatistics) {
    TrainerRig game;
    game.Enter();
    game.Play();
    game.AnswerRight(6);
    game.AnswerWrong();
    game.Restart();
    EXPECT_EQ(CardsOnScreen(game).size(), 1u);
    EXPECT_EQ(game.PointsShown(), 0);
    EXPECT_EQ(game.SecondsShown(), 10);

    game.AnswerRight();
    game.Press(Key::Back);
    game.WaitUntil([&] { return game.Engine().time.sinceSceneLoad > 65; }, 70);
    // Both runs count: 6 + 1 right and 1 wrong make 8, and 87.5 is cut to 87 percent. The time-out
    // behind the dialog adds nothing. The first run banked 3 + 4 + 5 + 6 + 8 + 9 = 35, so the cash
    // is 1000 + 35 + 3 = 1038.
    EXPECT_THAT(game.Texts(), Contains("1:05\n8\n7\n1\n87%"));
    EXPECT_THAT(game.Texts(), Contains("Sure you want to quit?\n\nEarnings: $3\nCash: $1,038"));
}

TEST(Drill, ReportsAchievementsAndScoresWhenTheyAreReached) {
    TrainerRig game;
    game.Store(key::kCountedCardCorrect, 990);
    game.Store(key::kHighestStage, 60);
    game.Enter();
    game.host.signedIn = true;
    game.Play();

    const std::pair<int, std::string> firstReports[] = {
        {4, "jackal"}, {11, "master_of_counting_cards"}, {24, "cheater"}, {49, "unbeatable"}};
    int answered = 0;
    for (const auto& [answer, id] : firstReports) {
        // The marks are running totals, so exchange leaves the answers still to give: 4, 7, 13 and
        // 25.
        game.AnswerRight(answer - std::exchange(answered, answer));
        EXPECT_EQ(game.host.Count("achievement " + id), 1) << id;
    }
    const Money earned = game.PointsShown();
    game.AnswerWrong();
    game.Restart();
    EXPECT_THAT(game.host.events, Contains("score card_counting 60"));
    EXPECT_THAT(game.host.events, Contains("score chips " + std::to_string(TrainerRig::kChips + earned)));
}

TEST(Drill, DealsStackedRanksUpToTheReshuffleAndIsAWholeDeckAfterIt) {
    TrainerRig game;
    game.Enter();
    platform::World& world = game.Engine().world;
    ASSERT_TRUE(stacking::StackShoe(world, std::vector(25, services::Rank::Ace)));
    game.Play();
    // Eighteen answers bring out the nineteenth card, each an ace worth -1; by then the deck has
    // been shuffled whole again.
    game.AnswerRight(18);
    EXPECT_EQ(game.count, -19);
    EXPECT_THAT(DeckOf(game).cards, testing::UnorderedElementsAreArray(services::FullDeck()));
}

TEST(Drill, ALongRunDoesNotPileUpObjects) {
    TrainerRig game;
    game.Enter();
    const std::size_t scenery = game.Engine().world.ObjectCount();
    game.Play();
    for (int card = 0; card < 500; ++card) {
        // Half a second per card stays inside the 2-second limit of a long run, and 14 / 0.5
        // leaves about 28 cards lying at once.
        game.Wait(0.5f);
        game.AnswerRight();
    }
    // A card lies for 14 seconds at this stage, and the last answer's tick is still there.
    EXPECT_THAT(game.Engine().world.ObjectCount() - scenery,
                testing::AllOf(testing::Ge(26u), testing::Le(29u)));
}

}  // namespace
}  // namespace test
