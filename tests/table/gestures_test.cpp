/*
 * Drives the table by taps, swipes and swings of the device, and checks what each gesture does in
 * the betting phase and during a hand. Time matters as much as place: the pauses between touches
 * decide whether taps pair up, and the duration of a stroke decides what it counts as. The results
 * are read from the cards shown, the round's bet and finished flags, and the events that the fake
 * host has recorded.
 */
#include <gtest/gtest.h>

#include "support/table_rig.h"

namespace {

namespace key = services::key;
using platform::Vec2;
using test::TableRig;

constexpr float kForward = -2.5f;
constexpr float kBack = 0;

TEST(Gestures, ADoubleTapHitsAndThenRepeatsTheBet) {
    TableRig rig;
    rig.Sit();
    rig.Deal("K 9 6 9 K");
    rig.Tap({100, 300});
    // With 0.6 seconds between them the two taps stay single: each one knocks, and no card is
    // drawn.
    rig.Wait(0.6f);
    rig.Tap({100, 300});
    EXPECT_EQ(rig.CardsShown(), "K 9 6");
    EXPECT_EQ(rig.host.Count("sound soundKnock"), 2);

    // Keeps the last single tap from pairing with the first tap of the double tap that follows.
    rig.Wait(0.6f);
    rig.DoubleTap();
    rig.WaitFor("Busted!");
    rig.WaitForBetting();
    rig.DoubleTap();
    rig.WaitFor("$100");
}

TEST(Gestures, PressesOfButtonsAreNeitherKnocksNorDoubleTaps) {
    TableRig rig;
    rig.Sit();
    rig.Deal("2 9 3 9 2 2 2");
    rig.Wait(1);
    const Vec2 hitButton = rig.FindText("HIT").value().Center();
    rig.Tap(hitButton);
    rig.Tap(hitButton);
    EXPECT_EQ(rig.host.Count("sound soundKnock"), 0);
    rig.Tap({100, 300});
    // One card in all was drawn, by the first press of the button. Neither the second press nor
    // the tap on the felt just after it completes a double tap. The closed hole card is not
    // listed.
    EXPECT_EQ(rig.CardsShown(), "2 9 3 2");
}

TEST(Gestures, ASwipeOverTheCardsStands) {
    struct Stroke {
        std::string_view moves;
        Vec2 from;
        Vec2 to;
        bool stands;
    };
    // A level stroke of 200 stands in either direction, while one of 135 is too short, and one
    // that climbs by 100 over 250 is too slanted. After a split 135 is enough.
    const Stroke strokes[] = {
        {"", {150, 750}, {350, 750}, true},      {"", {350, 750}, {150, 750}, true},
        {"", {150, 750}, {285, 750}, false},     {"", {150, 750}, {400, 650}, false},
        {"SPLIT", {150, 750}, {285, 750}, true},
    };
    // At 10 frames a second a stroke is seen at only a few points, yet it must be judged as at
    // 240.
    for (const float rate : {10.0f, 240.0f}) {
        for (const Stroke& stroke : strokes) {
            TableRig rig;
            rig.framesPerSecond = rate;
            rig.Sit();
            rig.Deal("9 K 9 K 9 9");
            rig.Play(stroke.moves);
            rig.Swipe(stroke.from, stroke.to);
            EXPECT_EQ(rig.Deck().round.player.finished, stroke.stands) << rate << " to " << stroke.to.x;
            // After the split the stroke stands for the main hand only, and the other hand stays
            // in play.
            EXPECT_FALSE(rig.Deck().round.split.finished);
        }
    }
}

TEST(Gestures, ASwipeThatComesToRestStakesNothing) {
    TableRig rig;
    rig.Sit();
    rig.Down({100, 900});
    rig.Move({250, 900});
    rig.Move({400, 900});
    // The path is that of a swipe that stakes chips; only this rest before the release makes the
    // difference.
    rig.Wait(0.5f);
    rig.Up();
    rig.Frame();
    EXPECT_EQ(rig.Deck().round.player.bet, 0);
}

TEST(Gestures, OnlyALongStrokeOverTheFeltLeavesAMark) {
    // Long means time here: both strokes cover the same path, but only the one of half a second
    // leaves a mark.
    for (const auto& [seconds, marks] : {std::pair{0.2f, 0}, {0.5f, 1}}) {
        TableRig rig;
        rig.Sit();
        rig.Swipe({100, 300}, {440, 500}, seconds);
        EXPECT_EQ(rig.host.Count("achievement leave_a_mark"), marks) << seconds;
        EXPECT_EQ(rig.Deck().round.player.bet, 0);
    }
}

TEST(Gestures, SwingsThrowTheChipsTakeThemBackAndHit) {
    TableRig rig;
    rig.Sit();
    const table::Round& round = rig.Deck().round;
    rig.Swing(kForward);
    EXPECT_EQ(round.player.bet, 1000);
    EXPECT_EQ(rig.host.Count("achievement throw_the_chips"), 1);
    rig.Swing(kBack);
    EXPECT_EQ(round.player.bet, 0);

    rig.TapChip(100);
    // With a chip already on the felt, a forward swing does not throw the rest of the bankroll
    // after it.
    rig.Swing(kForward);
    EXPECT_EQ(round.player.bet, 100);

    rig.Deal("2 9 3 9 4");
    rig.Swing(kBack);
    EXPECT_EQ(rig.CardsShown(), "2 9 3 4");
}

TEST(Gestures, DoNothingWhenSwitchedOffOrBehindTheExitScreen) {
    for (const bool switchedOff : {true, false}) {
        TableRig rig;
        for (const key::Key option : {key::kUseHandGestures, key::kUseTouchGestures}) {
            // The value 2 switches an option off and 1 leaves it on, so in the second pass only
            // the exit screen holds the gestures back.
            rig.Store(option, switchedOff ? 2 : 1);
        }
        rig.Sit();
        rig.Deal("2 9 3 9 4");
        if (!switchedOff) rig.Press(platform::Key::Back);
        rig.Swing(kBack);
        rig.DoubleTap();
        // This stroke is long and level enough to stand, and the swing and the double tap before
        // it would each have drawn the 4.
        rig.Swipe({150, 750}, {400, 750});
        EXPECT_EQ(rig.CardsShown(), "2 9 3");
        EXPECT_FALSE(rig.Deck().round.player.finished);
    }
}

}  // namespace
