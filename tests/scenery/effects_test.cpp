/*
 * Spawns the table's effects in a running game and checks how long they live and where they
 * appear. `Spawn` instantiates a template of `TableEffects` in the current scene, so a scene has
 * to be launched first. Time then passes through the rig's `Wait` and `Frame`, and a `Ref` tells
 * whether the object is still there.
 */
#include "table/scenery/effects.h"

#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "table/scenery/effect_behaviours.h"

namespace table {
namespace {

namespace scene = services::scene;

class Effects : public testing::Test {
protected:
    Effects() { rig.StoreRegularPlayer(); }

    // Takes a pointer to a member, so that a table of cases can name its effects before any engine
    // resources are loaded for them.
    platform::Object& Spawn(platform::Template TableEffects::*effect, platform::Vec2 position = {}) {
        return rig.Engine().world.Instantiate(TableEffects(rig.Engine().resources).*effect, position);
    }

    test::GameRig rig;
};

TEST_F(Effects, EachEndsByItselfOnTimeAndLeavesNothingBehind) {
    const struct {
        platform::Template TableEffects::*effect;
        float seconds;
    } cases[] = {{&TableEffects::refresh, 3},
                 {&TableEffects::spark21, 6.1f},
                 {&TableEffects::dust, 1.5f},
                 {&TableEffects::trail, 1 / 0.3f}};
    rig.LaunchInto(scene::kTable);
    // Taken before the first effect, so that anything an effect spawned and left behind would show
    // up in the count as well.
    const std::size_t objects = rig.Engine().world.ObjectCount();
    for (const auto& row : cases) {
        const platform::Ref<platform::Object> object = Spawn(row.effect);
        // Looks 0.1 s before the end and again 0.1 s after it: the refresh must be there at 2.9 s
        // and gone at 3.1 s.
        rig.Wait(row.seconds - 0.1f);
        EXPECT_TRUE(object) << row.seconds;
        rig.Wait(0.2f);
        EXPECT_EQ(rig.Engine().world.ObjectCount(), objects) << row.seconds;
    }
}

TEST_F(Effects, ASpecialSparkleStays) {
    rig.LaunchInto(scene::kTable);
    const platform::Ref<platform::Object> dust = Spawn(&TableEffects::dust);
    dust->Get<SparkleDeath>()->special = true;
    // Longer than the 1.5 s after which an ordinary dust ends.
    rig.Wait(2);
    EXPECT_TRUE(dust);
}

TEST_F(Effects, TheArrowStaysUntilItIsToldToDie) {
    rig.framesPerSecond = 500;
    rig.LaunchInto(scene::kTable);
    ArrowDeath* arrow = Spawn(&TableEffects::arrow).Get<ArrowDeath>();
    rig.Wait(2);
    ASSERT_TRUE(rig.SeesPicture("Scenery/arrow"));
    arrow->die = true;
    rig.Wait(0.6f);
    EXPECT_EQ(rig.Engine().world.Find("arrow"), nullptr);
}

TEST_F(Effects, ATrailBridgesAFastStrokeButNotTheGapBetweenTwo) {
    rig.LaunchInto(scene::kTable);
    Spawn(&TableEffects::trail, {-2, 0});
    rig.Frame();
    // One frame after the trail at x -2, the new one is moved to the midpoint, -1. After a pause
    // of 0.3 s the next stays where it was put.
    EXPECT_EQ(Spawn(&TableEffects::trail, {0, 0}).transform.position, platform::Vec2(-1, 0));
    rig.Wait(0.3f);
    EXPECT_EQ(Spawn(&TableEffects::trail, {2, 2}).transform.position, platform::Vec2(2, 2));
}

TEST_F(Effects, TheMenusGlowsStayAndKeepTheirPlaceWhileTheCameraMoves) {
    rig.Launch();
    const platform::Ref<platform::Object> glows = CreateGlows(rig.Engine());
    rig.Engine().world.MainCamera().transform = {.position = {3, 1}, .angle = 20};
    // Outlasts the timed effects above, the longest of which takes 6.1 s. The glows must then
    // still be within 5 pixels of their place on the screen, though the camera has moved and
    // turned.
    rig.Wait(7);
    ASSERT_TRUE(glows);
    const platform::Vec2 place = rig.Engine().world.WorldToScreen(glows->transform.position);
    EXPECT_LT((place - platform::Vec2(270, 720)).Length(), 5);
}

}  // namespace
}  // namespace table
