/*
 * Checks the trainer's screens: the rule pages, text sizes, languages, themes and the layout after
 * a change of shape. Settings are stored before Enter, and the drawn texts, pictures and buttons
 * are then compared with what they call for. ReadRulePages serves the two tests that have to get
 * through the rules, one on a first visit and one after an ended run.
 */
#include <gmock/gmock.h>

#include <set>

#include "trainer/screens/instruction_texts.h"
#include "trainer/trainer_rig.h"

namespace test {
namespace {

namespace key = services::key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void ReadRulePages(TrainerRig& game) {
    for (const char* words :
         {"running tally", "value of +1", "value of -1", "valueless", "Example", "shuffled"}) {
        // The wait lets each page settle; a press that comes too soon may be dropped, as the
        // double press below is.
        game.Wait(1.5f);
        EXPECT_THAT(game.Texts().back(), HasSubstr(words));
        game.TapButton("yesWood");
    }
}

TEST(Instructions, ANewPlayerReadsTheRulesOnceAndTheTimerWaits) {
    TrainerRig game;
    game.Store(key::kReadCountingInstructions, 0);
    game.Enter();
    EXPECT_EQ(game.StoredInt(key::kCardCountingCheckedOut), 1);
    ReadRulePages(game);
    game.Wait(5);
    // Reading to the last page does not set the mark yet; it is set by the time the scene is
    // entered again after Play. The five seconds spent waiting here must not come off the first
    // 10.
    EXPECT_EQ(game.StoredInt(key::kReadCountingInstructions), 0);
    game.Play();
    EXPECT_EQ(game.SecondsShown(), 10);

    game.Enter();
    game.Wait(1.5f);
    EXPECT_THAT(game.Texts(), ElementsAre(HasSubstr("Ready?")));
}

TEST(Instructions, ADoublePressTurnsOnePage) {
    TrainerRig game;
    game.Store(key::kReadCountingInstructions, 0);
    // At 1000 frames a second the two presses lie very close together, so the second arrives while
    // the page is still turning. A single button sound shows that it was dropped.
    game.framesPerSecond = 1000;
    game.Enter();
    game.Wait(1.5f);
    game.TapButton("yesWood");
    game.TapButton("yesWood");
    game.Wait(1);
    EXPECT_TRUE(game.SeesPicture("Trainer/plus"));
    EXPECT_EQ(game.host.Count("sound buttonSound"), 1);
}

TEST(Instructions, LookingTheRulesUpReturnsToTheEndedRun) {
    TrainerRig game;
    game.Enter();
    game.Play();
    game.AnswerWrong();
    game.TapButton("plusCirclePressedWood");
    ReadRulePages(game);
    game.Wait(2);
    // The verdict of the ended run is still there and no answer options come back, so looking up
    // the rules does not start another run.
    EXPECT_THAT(game.Texts(), ElementsAre("10", "$", "0", "Wrong Answer!"));
    EXPECT_THAT(game.Options(), IsEmpty());
    EXPECT_EQ(CardsOnScreen(game).size(), 1u);
}

TEST(Instructions, SizesDivideTheHeightInWholePixelsOrTakeAShareOfIt) {
    using services::LanguageIndex;
    using trainer::kInstructionsTitle;
    using trainer::kRuleTexts;
    struct Case {
        const trainer::PageText& page;
        LanguageIndex language;
        int height;
        // Whole pixels make a difference here: 1000 / 21 kept as 47.6 would give 29.8 and so 30,
        // where 47 gives 29.
        int size;
    };
    const Case cases[] = {
        {kInstructionsTitle, LanguageIndex::English, 960, 42},  // 0.625 × (960 / 14 = 68) = 42.5, to even
        {kRuleTexts[2], LanguageIndex::Spanish, 1000, 29},      // 0.625 × (1000 / 21 = 47) = 29.375
        {kRuleTexts[2], LanguageIndex::Turkish, 1000, 32},      // 0.625 × 1000 / 19.5 = 32.05
        {kRuleTexts[4], LanguageIndex::English, 1000, 29},      // 0.625 × 0.046 × 1000 = 28.75
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.page.size[c.language].For(c.height), c.size) << c.page.text[c.language];
    }
}

TEST(TrainerScreens, SpeakTheStoredLanguage) {
    struct Case {
        int language;
        const char* question;
        const char* pointsAdded;
        const char* successRate;
    };
    // One right and one wrong answer make 50 percent, and the right one earns 3. For language 8
    // the fallback differs by text: the question comes in Turkish, the other two in English.
    for (const Case& expected : {Case{0, "Toplam değeri seç!", "Kasana 3* eklendi!", "\n%50"},
                                 Case{7, "カウントを選択する", "テーブルに3ドル追加しました！", "\n50%"},
                                 Case{8, "Toplam değeri seç!", "$3 added to table!", "\n50%"}}) {
        SCOPED_TRACE(expected.language);
        TrainerRig game;
        game.Store(key::kLanguage, expected.language);
        game.Enter();
        game.Play();
        game.WaitFor(expected.question);
        game.AnswerRight();
        game.AnswerWrong();
        game.WaitFor(expected.pointsAdded);
        game.TapButton("exitButton");
        game.Wait(1);
        EXPECT_TRUE(game.SeesPart(expected.successRate));
    }
}

TEST(TrainerScreens, WearTheChosenThemeAndDeck) {
    struct Case {
        int theme;
        int deck;
        std::vector<std::string> pictures;
        const char* folder;
    };
    // Theme 4 names no rug, because it lays one of three and may change it.
    for (const Case& expected :
         {Case{1, 12, {"cardTotalBackgroundBlue", "bannerBlue", "rugRed"}, "CardsGilded/"},
          Case{3, 1, {"cardTotalBackgroundStretchBlack", "bannerBlack", "rugBlack"}, "CardsBlack/"},
          Case{4, 8, {"cardTotalBackgroundPurplePressed"}, "CardsCasino/"},
          Case{5, 13, {"cardTotalBackground", "rugRed"}, "Cards/"}}) {
        SCOPED_TRACE(expected.theme);
        TrainerRig game;
        game.Store(key::kTheme, expected.theme);
        game.Store(key::kCardTheme, expected.deck);
        game.Enter();
        game.Play();
        game.Wait(1);
        for (const std::string& picture : expected.pictures)
            EXPECT_TRUE(game.SeesPicture(picture)) << picture;
        EXPECT_TRUE(CardsOnScreen(game).back().picture.Name().starts_with(expected.folder));
    }
}

TEST(TrainerScreens, KeepTheAnswersOnTheScreenAfterATurnToATallerShape) {
    TrainerRig game;
    game.Enter();
    game.Play();
    for (const platform::PixelSize size : {platform::PixelSize{540, 1200}, {480, 1200}, {540, 960}}) {
        game.Resize(size);
        game.Wait(0.1f);
        for (int option = 0; option < 3; ++option) {
            // A missing button makes value() throw, so an answer that vanished after the turn
            // fails the test too.
            const platform::Rect answer = game.FindButton("cardTotalBackground", option).value();
            EXPECT_GE(answer.x, 0) << size.width << "x" << size.height;
            EXPECT_LE(answer.Right(), size.width) << size.width << "x" << size.height;
        }
    }
}

TEST(TrainerScreens, RoseateLaysOneOfItsThreeRugsTiledAgainAfterEachTurn) {
    TrainerRig game;
    game.Store(key::kTheme, 4);
    game.Enter();
    std::set<std::string> rugs;
    for (const platform::PixelSize size :
         {platform::PixelSize{1280, 720}, {540, 960}, {1280, 720}, {540, 960}, {1280, 720}, {540, 960}}) {
        game.Resize(size);
        game.Wait(0.1f);
        const auto& sprites = game.Screen().sprites;
        const auto rug = std::ranges::find(sprites, "Rug", &platform::SpriteDraw::tag);
        ASSERT_NE(rug, sprites.end());
        EXPECT_THAT(rug->picture.Name(), testing::AnyOf("rugGreen", "rugRed", "rugBlue"));
        EXPECT_EQ(rug->material.tiling, (platform::Vec2{10, 13}));
        // The name is copied into the set, as the sprites are drawn anew for the next size. Over
        // the six turns at least two different rugs have to turn up.
        rugs.emplace(rug->picture.Name());
    }
    EXPECT_GT(rugs.size(), 1u);
}

}  // namespace
}  // namespace test
