/*
 * Checks the moving parts of the trainer by place and time: where a card comes to rest and when it
 * fades, where the tick appears, and a demo that adds up its cards. Positions are taken from the
 * drawn sprites, so the tests judge what a player would see.
 */
#include <gmock/gmock.h>

#include "trainer/card_counting.h"
#include "trainer/trainer_rig.h"

namespace test {
namespace {

using platform::Rect;

Rect BoundsOf(const platform::SpriteDraw& sprite) {
    return sprite.transform.Bounds(sprite.rect);
}

TEST(CardToss, LandsNearTheMiddleAndFadesTwentySecondsLater) {
    TrainerRig game;
    game.Enter();
    game.Play();
    const Rect middle = Rect::Around({274, 480}, {110, 110});
    EXPECT_FALSE(middle.Contains(BoundsOf(CardsOnScreen(game).at(0)).Center()));
    game.Wait(1);
    EXPECT_TRUE(middle.Contains(BoundsOf(CardsOnScreen(game).at(0)).Center()));

    // 1 + 18.9 seconds is just short of twenty, and the card is still opaque. At 21 seconds, one
    // second into the fade, half of it is left.
    game.Wait(18.9f);
    EXPECT_EQ(CardsOnScreen(game).at(0).tint.a, 1);
    game.Wait(1.1f);
    EXPECT_NEAR(CardsOnScreen(game).at(0).tint.a, 0.5, 0.03);
}

TEST(TickCross, ShowsBrieflyAboveThePressedAnswerOnAnyScreen) {
    for (const platform::PixelSize size : {platform::PixelSize{540, 960}, {1080, 2400}, {1280, 720}}) {
        SCOPED_TRACE(size.height);
        TrainerRig game;
        game.size = size;
        game.Enter();
        game.Play();
        for (int card = 0; card < 9; ++card) {
            game.Wait(0.5f);
            EXPECT_FALSE(game.SeesPicture("Trainer/greenTick"));
            // The button is read before the answer brings new options. The tick has to lie one
            // button height above it, which is a negative shift because y grows downwards.
            const Rect button = game.RightOption();
            game.AnswerRight();
            const auto& sprites = game.Screen().sprites;
            const auto tick = std::ranges::find(sprites, "Trainer/greenTick",
                                                [](const auto& s) { return s.picture.Name(); });
            ASSERT_NE(tick, sprites.end());
            EXPECT_TRUE(button.Moved({0, -button.height}).Contains(BoundsOf(*tick).Center()));
        }
        game.AnswerWrong();
        EXPECT_TRUE(game.SeesPicture("Trainer/redCross"));
    }
}

TEST(CardCountingDemo, ShowsTheSumOfItsTwentyCards) {
    GameRig game;
    game.Launch();
    platform::Engine& engine = game.Engine();
    engine.AddScene("Demo", [&] { engine.world.Create().Add<trainer::CardCounting>(); });
    engine.LoadScene("Demo");
    game.WaitForScene("Demo");

    game.WaitUntil([&] { return CardsOnScreen(game).size() == 20; }, 10);
    // The twenty cards are out, but the sum comes only later. It is compared with values read off
    // the cards, so the test holds for whatever was dealt.
    game.Wait(0.4f);
    EXPECT_THAT(game.Texts(), testing::IsEmpty());
    game.Wait(2);
    int sum = 0;
    for (const auto& card : CardsOnScreen(game)) sum += HiLoValue(card);
    EXPECT_EQ(CardsOnScreen(game).size(), 20u);
    EXPECT_THAT(game.Texts(), testing::ElementsAre("Sayı: " + std::to_string(sum)));

    game.Press(platform::Key::Back);
    EXPECT_EQ(engine.SceneName(), services::scene::kMainMenu);
}

}  // namespace
}  // namespace test
