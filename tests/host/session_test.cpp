/*
 * Runs a host session frame by frame on a fake desktop and checks the rewarded clip, the profile
 * views, link opening and notices. Session time moves only through RunFrame, so a test acts, waits
 * some frames and then looks at LastFrame. What the player would see on top of the game is read
 * from the overlay's draw list, and touches go in through GetInput in window coordinates. The last
 * test builds its own sessions, because it needs a different window size for each.
 */
#include "host/session.h"

#include <gmock/gmock.h>

#include "host/scratch.h"
#include "support/fake_host.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Answers with the fake phone's clock and locale, is always online, and notes links in `opened`
// instead of opening them.
struct FakeDesktop : host::Desktop {
    test::FakeHost phone;
    std::vector<std::string> opened;

    platform::LocalTime Now() const override { return phone.now; }
    const platform::Locale& UserLocale() const override { return phone.locale; }
    bool IsOnline() const override { return true; }
    int RefreshRate() const override { return 60; }
    bool OpenLink(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class SessionTest : public testing::Test {
protected:
    SessionTest() {
        Wait(0.5f);
        // Counts payments, so a test can tell one reward from two.
        engine.ads.onRewarded = [this] { ++rewards; };
    }

    void Wait(float seconds) {
        // Frames last 0.02 seconds, so Wait(0.5f) runs 25 of them. Rounding guards against a
        // product that falls just short of a whole number.
        for (int frame = 0; frame < platform::RoundToInt(seconds * 50); ++frame) session.RunFrame(0.02f);
    }

    void TapCloseButton() {
        // The button's bounds are in the overlay's own coordinates, while FingerDown takes window
        // coordinates, hence toWindow. With no button on the overlay, at(0) throws and the test
        // fails.
        const platform::DrawList& overlay = session.LastFrame().overlay;
        session.GetInput().FingerDown(overlay.toWindow.Apply(overlay.buttons.at(0).bounds.Center()));
        session.GetInput().FingerUp();
    }

    // Texts come in drawing order and pictures are skipped, so ElementsAre with a single text also
    // proves that no other text is drawn.
    std::vector<std::string> OverlayTexts() const {
        std::vector<std::string> texts;
        for (const auto& element : session.LastFrame().overlay.gui) {
            if (const auto* text = std::get_if<platform::TextDraw>(&element)) texts.push_back(text->text);
        }
        return texts;
    }

    // Members are built in this order and destroyed in reverse. The session is made from the
    // folder and the desktop, so it must stay below them, and the scratch folder is removed last.
    test::ScratchFolder scratch;
    host::DataFolder folder{scratch / "data"};
    FakeDesktop desktop;
    host::Session session{{folder, desktop.phone, desktop.phone, desktop.phone, desktop}, {1280, 720}, 1, {}};
    platform::Engine& engine = session.GetEngine();
    int rewards = 0;
};

TEST_F(SessionTest, AVideoPausesTheGameAndPaysOnceAtItsEnd) {
    ASSERT_TRUE(engine.ads.IsRewardedVideoAvailable());
    const long long frame = engine.time.frame;
    engine.ads.ShowRewardedVideo();
    // Asking again during a clip must not queue another one; the six seconds waited at the end
    // would let a second reward show.
    engine.ads.ShowRewardedVideo();
    session.RunFrame(60);  // A stall is not watching.
    // The clip pays after five watched seconds: 4.8 here are too few, and 0.2 more complete them.
    // The 60-second frame before must not count as watching, and the game's frame number stands
    // still throughout.
    Wait(4.8f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(engine.time.frame, frame);

    Wait(0.2f);
    EXPECT_EQ(rewards, 1);
    Wait(6);
    EXPECT_EQ(rewards, 1);
    EXPECT_GT(engine.time.frame, frame);
}

TEST_F(SessionTest, AVideoClosedEarlyPaysNothing) {
    const std::function<void()> ways[] = {[&] { TapCloseButton(); },
                                          [&] { session.GetInput().PressKey(platform::Key::Back); }};
    // Both ways run in one session, so the count must stay at zero across the two rounds. Closing
    // comes at 4.5 seconds, shortly before the clip would pay, and the later wait would reveal a
    // delayed payment.
    for (const auto& close : ways) {
        engine.ads.ShowRewardedVideo();
        Wait(4.5f);
        close();
        Wait(0.1f);
        EXPECT_FALSE(session.LastFrame().gameIsCovered);
        Wait(6);
        EXPECT_EQ(rewards, 0);
        // The back key must be used up by the clip and not also quit the game.
        EXPECT_FALSE(session.GetDevice().WantsQuit());
    }
}

TEST_F(SessionTest, TheProfileViewsShowWhatWasReportedAndScrollToTheirEnd) {
    engine.gameServices.ReportScore("chips", 1234567);
    engine.gameServices.ShowLeaderboards();
    Wait(0.5f);
    EXPECT_THAT(OverlayTexts(), Contains("$1,234,567"));
    TapCloseButton();
    Wait(0.1f);

    engine.gameServices.ReportProgress("unbeatable", 100);
    engine.gameServices.ShowAchievements();
    Wait(0.5f);
    EXPECT_THAT(OverlayTexts(), Contains("Unbeatable"));
    EXPECT_THAT(OverlayTexts(), Not(Contains("Master of Counting")));
    session.GetInput().FingerDown({640, 600});
    // The drag is far longer than the window is high, so it also checks that scrolling stops at
    // the last entry instead of running past it.
    session.GetInput().FingerMove({640, -5000});
    Wait(0.1f);
    EXPECT_THAT(OverlayTexts(), Contains("Master of Counting"));
}

TEST_F(SessionTest, OnlyWebAndMailLinksOpenAndOthersShowANotice) {
    for (const char* url : {"", "mailto:?subject=Hello", "http://example.com", "file:///bin/sh", "--help"}) {
        engine.device.OpenUrl(url);
        Wait(0.5f);
        EXPECT_THAT(OverlayTexts(), ElementsAre("This link is not available.")) << url;
        // Lets the notice disappear, so that the next round finds only its own.
        Wait(3);
    }
    engine.device.OpenUrl("https://example.com");
    engine.device.OpenUrl("mailto:help@example.com");
    Wait(0.5f);
    EXPECT_THAT(OverlayTexts(), ElementsAre());
    EXPECT_THAT(desktop.opened, ElementsAre("https://example.com", "mailto:help@example.com"));
}

/// Where a drawing of `list` lands in the window.
platform::Rect InWindow(const platform::DrawList& list, const platform::PictureDraw& draw) {
    // The picture's own transform applies first and the list's second; swapping the factors would
    // misplace each picture that is moved or scaled.
    return (list.toWindow * draw.transform).Bounds(draw.rect);
}

std::optional<platform::Rect> FindPicture(const platform::DrawList& list, std::string_view name) {
    for (const auto& element : list.gui) {
        const auto* picture = std::get_if<platform::PictureDraw>(&element);
        if (picture && picture->picture.Name() == name) return InWindow(list, *picture);
    }
    return std::nullopt;
}

TEST_F(SessionTest, TheClipsSparksStayOffItsLogo) {
    engine.ads.ShowRewardedVideo();
    int sparks = 0;
    // 240 frames of 0.02 seconds make 4.8 seconds, which ends just before the clip does, so the
    // logo must be found in each frame.
    for (int frame = 0; frame < 240; ++frame) {
        session.RunFrame(0.02f);
        const platform::DrawList& clip = session.LastFrame().overlay;
        const auto logo = FindPicture(clip, "Menu/korvexGamesLogo");
        ASSERT_TRUE(logo);
        // The logo's picture leaves its lower third clear.
        const platform::Rect painted{logo->x, logo->y, logo->width, logo->height * 2 / 3};
        for (const auto& element : clip.gui) {
            const auto* spark = std::get_if<platform::PictureDraw>(&element);
            if (!spark || spark->picture.Name() != "spark") continue;
            ++sparks;
            const platform::Affine toWindow = clip.toWindow * spark->transform;
            const platform::Vec2 center = toWindow.Apply(spark->rect.Center());
            // The length of (a, b) is the scale even when the spark is turned: a width of 10 at
            // scale 2 gives a radius of 10.
            const float radius = spark->rect.width / 2 * std::hypot(toWindow.a, toWindow.b);
            // Distance from the spark's center to the nearest edge, or zero between the edges.
            // With the logo from 100 to 300, a center at 320 gives 20.
            const float across = std::max({painted.x - center.x, 0.0f, center.x - painted.Right()});
            const float down = std::max({painted.y - center.y, 0.0f, center.y - painted.Bottom()});
            EXPECT_GE(std::hypot(across, down), radius) << "at frame " << frame;
        }
    }
    // Without this, a clip that draws no sparks would pass, since the loop would have nothing to
    // check.
    EXPECT_GT(sparks, 1000);
}

TEST(SessionShapes, ANoticeHangsAboveTheTitleOnEveryShapeOfWindow) {
    for (const platform::PixelSize window :
         {platform::PixelSize{540, 960}, {1080, 2400}, {1280, 720}, {720, 1600}, {600, 1400}, {1600, 900}}) {
        test::ScratchFolder scratch;
        host::DataFolder folder{scratch / "data"};
        FakeDesktop desktop;
        host::Session session{{folder, desktop.phone, desktop.phone, desktop.phone, desktop}, window, 1, {}};
        for (int frame = 0; frame < 50; ++frame) session.RunFrame(0.02f);
        session.GetEngine().device.OpenUrl("");
        session.RunFrame(0.02f);
        const auto title = FindPicture(session.LastFrame().game, "logoEng");
        const platform::DrawList& overlay = session.LastFrame().overlay;
        ASSERT_TRUE(title) << window.width << "x" << window.height;
        // The notice is one picture followed by one text; the front element is then read as the
        // picture that frames it.
        ASSERT_EQ(overlay.gui.size(), 2U);
        const platform::Rect notice = InWindow(overlay, std::get<platform::PictureDraw>(overlay.gui.front()));
        EXPECT_GE(notice.y, 0) << window.width << "x" << window.height;
        // Window y grows downwards, so the notice's lower edge may touch the title's top but not
        // pass it.
        EXPECT_LE(notice.y + notice.height, title->y) << window.width << "x" << window.height;
    }
}

}  // namespace
