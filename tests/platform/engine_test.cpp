/*
 * Pins down the engine's clock, the lifetimes of routines, objects and pictures, the camera's
 * mapping and the storing of preferences; random draws and date parsing are tested without an
 * engine. The `EngineTest` cases each get a fresh `Stage` and move time on through `Frames`. A
 * frame lasts 1/64 s by default, so 64 of them make exactly one second.
 */
#include <gmock/gmock.h>

#include "platform/stage.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct EngineTest : testing::Test, test::Stage {};

Routine CountSeconds(int& count) {
    for (;; ++count) co_await Wait::Seconds(1);
}

TEST_F(EngineTest, FixedStepsFollowScaledTimeAndAStalledFrameCountsAsATenthOfASecond) {
    int steps = 0;
    script.fixedUpdate = [&] { ++steps; };
    Frames(64);
    // 50 steps in a second make a step 0.02 s long. The 30-second frame then counts as 0.1 s and
    // gives 5 steps, and a second at half scale gives 25.
    EXPECT_EQ(std::exchange(steps, 0), 50);
    Frames(1, 30);
    EXPECT_EQ(std::exchange(steps, 0), 5);
    engine.time.scale = 0.5f;
    Frames(64);
    EXPECT_EQ(steps, 25);
}

TEST_F(EngineTest, ARoutineEndsWithItsOwnerAndOnlyKeptObjectsSurviveAScene) {
    int passing = 0;
    int kept = 0;
    script.StartRoutine(CountSeconds(passing));
    Object& keeper = engine.world.Create();
    keeper.KeepAcrossScenes();
    // The child is not marked as kept itself but survives through its parent. Its routine
    // therefore counts one second before the change of scene and two after it, 3 in all, and stops
    // when the parent is destroyed.
    engine.world.Create("child", &keeper).Add<test::Script>().StartRoutine(CountSeconds(kept));
    const Ref<test::Script> hold(script);

    Frames(64);
    engine.LoadScene("second");
    Frames(128);
    EXPECT_EQ(passing, 1);
    EXPECT_EQ(kept, 3);
    EXPECT_FALSE(hold);

    keeper.Destroy();
    EXPECT_EQ(engine.world.Find("child"), nullptr);
    Frames(128);
    EXPECT_EQ(kept, 3);
}

TEST_F(EngineTest, APictureIsReleasedWithTheLastSceneThatHoldsIt) {
    engine.world.Create().sprite.picture = engine.resources.Load("passing");
    // This handle belongs to the test and not to the scene, so the picture stays loaded when the
    // scene goes.
    const Picture held = engine.resources.Load("held");
    Frames();
    EXPECT_THAT(engine.resources.TakeChanges().loaded, ElementsAre("passing", "held"));
    engine.LoadScene("second");
    Frames(2);
    EXPECT_THAT(engine.resources.TakeChanges().released, ElementsAre("passing"));
}

TEST_F(EngineTest, TheCameraMapsBetweenWorldAndScreenWhileItSways) {
    // A unit is 100 pixels and the screen's middle is (250, 500), so x is 250 + 100 and y is 500 -
    // 500, counted from the bottom. Once the camera is turned by 90 degrees, a unit up in the
    // world is a unit to the right on the screen.
    EXPECT_EQ(engine.world.WorldToScreen({1, -5}), Vec2(350, 0));
    engine.world.MainCamera().transform = {.position = {2, 1}, .angle = 90};
    EXPECT_LT((engine.world.WorldToScreen({2, 2}) - Vec2(350, 500)).Length(), 0.01f);
    EXPECT_LT((engine.world.ScreenToWorld({350, 500}) - Vec2(2, 2)).Length(), 0.001f);
}

TEST_F(EngineTest, AFailedCommitIsTriedAgainAndAValueOfAnotherTypeReadsAsAbsent) {
    engine.prefs.SetString("gone", "7");
    Frames();
    EXPECT_EQ(engine.prefs.GetInt("gone", -1), -1);

    host.storeWorks = false;
    engine.prefs.DeleteKey("gone");
    engine.prefs.SetInt("count", INT_MAX);
    Frames();
    engine.prefs.AddToInt("count");
    host.storeWorks = true;
    Frames();
    // The deletion and the new value both outlast the failed commit, and adding to `INT_MAX`
    // leaves it there instead of wrapping round.
    EXPECT_EQ(host.stored, (PreferenceValues{{"count", INT_MAX}}));
}

TEST(RandomTest, ASeedGivesTheSameEvenDrawsEverywhere) {
    // The generator's first output for seed 0 is 0xe220a8397b1dcdaf.
    EXPECT_EQ(Random(0).Int(0, 1 << 16), 0xcdaf);

    // The upper bound is excluded, so three values share the draws at about 10,000 each. With a
    // fixed seed the counts are the same in each run.
    Random random(7);
    std::map<int, int> hits;
    for (int draw = 0; draw < 30'000; ++draw) ++hits[random.Int(-1, 2)];
    const auto aThird = testing::AllOf(testing::Gt(9'700), testing::Lt(10'300));
    EXPECT_THAT(hits,
                ElementsAre(testing::Pair(-1, aThird), testing::Pair(0, aThird), testing::Pair(1, aThird)));
}

TEST(Calendar, OnlyRealTimesAreRead) {
    EXPECT_EQ(FormatDateTime(ParseDateTime("2028-02-29T23:59:07").value()), "2028-02-29 23:59:07");
    for (const char* text : {"", "2026-02-29 12:00:00", "2026-03-04 24:00:00", "2026-03-04 12.00.00",
                             "2026-03-04 12:00:00 PM", "2026--3-04 12:00:00"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace platform
