/*
 * Feeds fingers and keys to the engine and checks which buttons fire, which touch phases a script
 * sees and what a text field keeps; the last tests parse rich text without an engine. Each case of
 * `GuiTest` draws its widgets from `script.onGui`, which runs again as frames pass, so changing a
 * captured variable changes the screen under a finger that is still down.
 */
#include <gmock/gmock.h>

#include "platform/rich_text.h"
#include "platform/stage.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct GuiTest : testing::Test, test::Stage {
    std::string fired;

    /// All of these come from one line, as a game's buttons often do.
    void Button(Gui& gui, const char* name, Rect rect) {
        if (gui.Button(rect, Style{})) fired += name;
    }

    // The frame after the press lets a button claim it before `meanwhile` changes anything. The
    // move and the release then arrive together.
    void Drag(
        Vec2 from, Vec2 to, const std::function<void()>& meanwhile = [] {}) {
        engine.input.FingerDown(from);
        Frames();
        meanwhile();
        engine.input.FingerMove(to);
        engine.input.FingerUp();
        Frames(3);
    }
};

TEST_F(GuiTest, AButtonIsPressedWhereZoomAndRotationHavePutIt) {
    script.onGui = [&](Gui& gui) {
        {
            const auto zoom = gui.Zoom(2, {100, 100});
            const auto turn = gui.Rotate(90, {100, 100});
            Button(gui, "turned ", {100, 100, 100, 20});  // On the screen: x 60 to 100, y 100 to 300.
        }
        // The block above has ended its zoom and rotation. A zoom of 0 shrinks this button into
        // the point (150, 110), which is tapped below and must not fire it even there.
        const auto nothing = gui.Zoom(0, {150, 110});
        Button(gui, "collapsed ", {0, 0, 500, 1000});
    };
    for (const Vec2 beside : {Vec2{150, 110}, Vec2{55, 200}, Vec2{80, 305}}) Tap(beside);
    EXPECT_EQ(fired, "");
    Tap({65, 290});
    EXPECT_EQ(fired, "turned ");
}

TEST_F(GuiTest, TheFirstButtonDrawnClaimsAPressAndFiresOnlyOnAReleaseInsideIt) {
    script.onGui = [&](Gui& gui) {
        Button(gui, "a", {0, 0, 100, 100});
        Button(gui, "b", {50, 0, 100, 100});
    };
    Tap({75, 50});
    Tap({125, 50});
    Drag({75, 50}, {125, 50});
    Drag({300, 300}, {25, 50});
    Drag({125, 50}, {75, 50});
    // The taps give `a`, where both buttons overlap, and `b`. The first drag leaves `a` and the
    // second starts on no button, so neither fires. The third stays within `b`, which fires
    // although `a` lies under the release too.
    EXPECT_EQ(fired, "abb");
}

TEST_F(GuiTest, AButtonThatVanishesLosesItsClaimAndHandsItToNoOther) {
    bool shown = true;
    script.onGui = [&](Gui& gui) {
        if (shown) Button(gui, "a", {0, 0, 100, 100});
        Button(gui, "b", {200, 0, 100, 100});
    };
    Drag({50, 50}, {250, 50}, [&] { shown = false; });
    shown = true;
    // One frame without the button is enough to lose the claim, even though it is back before the
    // release.
    Drag({50, 50}, {50, 50}, [&] {
        shown = false;
        Frames();
        shown = true;
    });
    Drag({50, 50}, {50, 50}, [&] { engine.SetPaused(true); });
    EXPECT_EQ(fired, "");
}

TEST_F(GuiTest, ATapWithinOneFrameShowsBothPhasesAndAWobbleIsNoMove) {
    std::vector<TouchPhase> phases;
    script.update = [&] {
        if (engine.input.FirstTouch()) phases.push_back(engine.input.FirstTouch()->phase);
    };
    engine.input.FingerDown({10, 10});
    engine.input.FingerMove({11, 10});
    engine.input.FingerUp();
    engine.input.FingerDown({10, 10});
    engine.input.FingerMove({60, 10});
    engine.input.FingerUp();
    Frames(10);
    using enum TouchPhase;
    // Both taps were queued before the first frame, and the script still sees one phase per frame.
    // The step of 1 pixel is swallowed, the one of 50 is a move.
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Moved, Ended));
}

TEST_F(GuiTest, AFrozenScreenIsPressedWhereItIsShown) {
    script.onGui = [&](Gui& gui) { Button(gui, "corner", {400, 900, 100, 100}); };
    engine.screen.Freeze();
    engine.screen.SetWindowSize({1000, 500});
    // The frozen 500 x 1000 picture is shown at half size in the middle of the new window, from x
    // 375 to 625. The button thus covers x 575 to 625 and y 450 to 500.
    Tap({600, 475});
    EXPECT_EQ(fired, "corner");
}

TEST_F(GuiTest, ATextFieldEditsWholeCharactersOnlyWhileItHasTheKeyboard) {
    std::string text;
    script.onGui = [&](Gui& gui) { gui.TextField({0, 0, 100, 100}, Style{}, text, 4); };
    const auto type = [&](std::string_view keys) {
        engine.input.Type(keys);
        Frames();
    };
    type("no");
    Tap({50, 50});
    // The line break is dropped and the backspace removes the whole of 日, not one byte. After `<`
    // the limit of 4 characters is reached, so `b>` is lost.
    type("aя\n日\b語<b>");
    EXPECT_TRUE(engine.LastFrame().wantsKeyboard);
    Tap({300, 300});
    type("\b");
    EXPECT_EQ(text, "aя語<");
}

TEST(RichText, OnlyOurOwnTagsAreTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"a < b & c > d", "a < b & c > d"},
        {"<b>open to the end", "open to the end"},
        {"never opened</color></b>", "never opened"},
        {"<span>x</span><size=big><size=nan><color=#12>", "<span>x</span><size=big><size=nan><color=#12>"},
        {"<<b>>", "<>"},
        {"cut <size=1", "cut <size=1"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(WithoutTags(text), plain);
}

// `</b>` ends the bold although a colour and a size were opened after it, and `</color>` brings
// back the lime that was in force before.
TEST(RichText, TagsNestAndMayCloseInAnyOrder) {
    const Color lime = kLimeInk;
    EXPECT_THAT(
        ParseRichText("<b><color=lime>a" + SizeTag(12.5, "b</b><color=#ff000000>c</color>") + "d"),
        ElementsAre(TextRun{"a", true, false, lime}, TextRun{"b", true, false, lime, 12.5f},
                    TextRun{"c", false, false, Color{1, 0, 0, 0}, 12.5f}, TextRun{"d", false, false, lime}));
}

}  // namespace
}  // namespace platform
