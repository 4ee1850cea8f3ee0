/*
 * Walks through the menu's screens: the ways in and out, the flight to a table, the shop, the help
 * pages, the about and awards screens, the layout and the winter decoration. The tests drive the
 * game by taps, flicks and the back key and judge it by what is drawn, stored or sent to the host.
 * A step usually depends on the screen the previous one left open, so the order of pushes and
 * returns matters.
 */
#include "menu/menu_rig.h"
#include "services/themes.h"

namespace test {
namespace {

class MenuScreens : public testing::Test, public MenuRig {
protected:
    // Steps on to the next page or item, like FlickLeft but by touch.
    void TapRightEdge() {
        Tap({530, 480});
        Settle();
    }

    /// How far down the screen the scrolling text begins.
    float ScrollingTextTop() const {
        // The scrolling text is recognised by its clip rectangle, and the first such text counts.
        // Its top moves up, to a smaller y, as the player scrolls down. Finding none throws, so a
        // test cannot go on comparing a made-up position.
        for (const auto& item : Screen().gui) {
            const auto* text = std::get_if<platform::TextDraw>(&item);
            if (text && text->clip) return text->rect.y;
        }
        throw std::runtime_error("nothing scrolls here");
    }
};

TEST_F(MenuScreens, ButtonAndKeyBothLeadBackTheWayThePlayerCame) {
    // Each route lists the buttons to push from the hub inwards.
    const std::vector<std::string> routes[] = {{"howToButton"}, {"earnChips"},    {"awards", "statsButton"},
                                               {"shop", "rug"}, {"shop", "deck"}, {"shop", "offerButton"}};
    Launch();
    for (const bool byKey : {false, true}) {
        for (const auto& route : routes) {
            for (const std::string& button : route) Push(button);
            // Going back in reverse order, each step must bring the button that led inwards into
            // view again. The walk thus ends on the hub, where the next route begins.
            for (auto button = route.rbegin(); button != route.rend(); ++button) {
                byKey ? Back() : Push("backButton");
                ASSERT_TRUE(FindButton("Menu/" + *button)) << *button;
            }
        }
    }
}

TEST_F(MenuScreens, TheFlightCanBeCalledOffAndEndsAtTheFrontView) {
    Store(key::kTipOfTheDay, 99);
    Launch();
    // Push would first wait for the screen to fade in, so the button is tapped directly to show
    // that an early tap does nothing.
    TapButton("Menu/play");
    EXPECT_TRUE(OnHub()) << "it is still fading in";
    Wait(3);
    Push("play");
    EXPECT_TRUE(SeesPart("Never take insurance."));
    Back();
    // A flight that had not been called off would have time to leave the hub here.
    Wait(5);
    ASSERT_TRUE(OnHub());

    Push("count");
    EXPECT_FALSE(SeesPart("TIP OF THE DAY"));
    platform::Transform last;
    // The camera is read at each check until the scene has changed, so `last` keeps its place just
    // before the table scene took over.
    WaitUntil([&] {
        if (Engine().SceneName() == services::scene::kCardCounting) return true;
        last = Engine().world.MainCamera().transform;
        return false;
    });
    // Distance from the origin and turn are added up, so both must be close to zero for the flight
    // to have ended at the front view.
    EXPECT_LT(last.position.Length() + std::abs(last.angle), 0.08f);
}

TEST_F(MenuScreens, ThemesChosenInTheShopAreWornByTheTable) {
    Launch();
    Push("shop");
    Push("rug");
    EXPECT_TRUE(Sees("^ SELECTED\nClassic green rug."));
    // Six taps forward and one flick back, a net five steps, use both ways of turning.
    for (int step = 0; step < 6; ++step) TapRightEdge();
    FlickRight();
    EXPECT_TRUE(Sees("AVAILABLE\nThe lovely roseate rug."));
    Push("themeButton");
    EXPECT_TRUE(Sees("^ SELECTED\nThe lovely roseate rug."));
    EXPECT_TRUE(SeesPicture("blackjackTablePurple"));
    Back();
    // One flick moves off the item shown first, so that another deck and another chip set are
    // chosen.
    for (const char* shop : {"deck", "offerButton"}) {
        Push(shop);
        FlickLeft();
        Push("themeButton");
        Back();
    }
    Back();
    Push("play");
    WaitForScene(services::scene::kTable);
    EXPECT_TRUE(SeesPicture("blackjackTablePurple"));
    Wait(2);
    // The folders of this chip and of the cards below tell which sets the table is using.
    TapButton("ChipsLegacy/Texture/chip100");
    Wait(1);
    TapText("DEAL");
    Wait(3);
    std::vector<std::string> sprites;
    for (const platform::SpriteDraw& sprite : Screen().sprites) sprites.emplace_back(sprite.picture.Name());
    EXPECT_THAT(sprites, testing::Contains(testing::StartsWith("CardsCasino/")));
}

// The two expected texts differ by one letter before CMYK, so they cannot share one constant.
TEST_F(MenuScreens, ADeckMayBeWordedApartUntilItIsChosen) {
    Store(key::kLanguage, 5);
    Launch();
    Push("shop");
    Push("deck");
    for (int step = 0; step < 8; ++step) TapRightEdge();
    EXPECT_TRUE(Sees("ДОСТУПНО\nСCMYK на Dovodav Ivodede."));
    Push("themeButton");
    EXPECT_TRUE(Sees("^ ВЫБРАНО\nCMYK на Dovodav Ivodede."));
}

// Choosing each item in turn collects the numbers that get stored. As many different numbers as
// there are themes, with the largest one below the count, can only be 0 to count - 1. For three
// themes, 0, 1, 1 fails on the size and 0, 1, 3 on the largest.
TEST_F(MenuScreens, EveryThemeIsOnSaleExactlyOnce) {
    const struct {
        const char* shop;
        key::Key choice;
        std::size_t count;
    } shops[] = {{"rug", key::kTheme, services::kTableThemes.size()},
                 {"deck", key::kCardTheme, services::kCardDesigns.size()},
                 {"offerButton", key::kChipTheme, services::kChipSets.size()}};
    Launch();
    Push("shop");
    for (const auto& shop : shops) {
        Push(shop.shop);
        std::set<std::size_t> stored;
        for (std::size_t item = 0; item < shop.count; ++item) {
            // The item in view is chosen before stepping on, so the one the shop opens with is
            // counted too.
            Push("themeButton");
            stored.insert(StoredInt(shop.choice));
            TapRightEdge();
        }
        EXPECT_EQ(stored.size(), shop.count);
        EXPECT_EQ(*stored.rbegin(), shop.count - 1);
        Back();
    }
}

TEST_F(MenuScreens, TheLaunchPaintsNoPictureOfAnotherScreen) {
    Launch();
    Settle();
    // The expression matches anywhere in a name, so one loaded picture from the help, shop or
    // statistics screens is enough to fail.
    EXPECT_THAT(Engine().resources.TakeChanges().loaded,
                testing::Each(testing::Not(testing::ContainsRegex("HowToPlay|Thumbnails|Icon|stats"))));
}

TEST_F(MenuScreens, HowToPlayTurnsOnePageATouchAndItsTermsScroll) {
    Launch();
    Push("howToButton");
    // There is no page before the first, so this flick must leave it in place.
    FlickRight();
    EXPECT_TRUE(Sees("1)"));
    FlickLeft();
    EXPECT_TRUE(Sees("2)"));
    // The same path as FlickLeft, but taking a second instead of 0.05.
    Swipe({400, 480}, {140, 480}, 1);
    Settle();
    EXPECT_TRUE(Sees("2)")) << "a slow drag turns nothing";
    for (int step = 0; step < 4; ++step) TapRightEdge();
    ASSERT_TRUE(SeesPart("Soft Hand"));

    const float top = ScrollingTextTop();
    // The finger moves 300 across and 200 up. Though wider than it is high, this must scroll and
    // not turn the page.
    Swipe({100, 700}, {400, 500}, 0.05f);
    Settle();
    EXPECT_LT(ScrollingTextTop(), top) << "a steep flick scrolls and stays on the page";
    // Leaving the page and coming back puts the text at its top again.
    FlickRight();
    FlickLeft();
    EXPECT_EQ(ScrollingTextTop(), top);
}

TEST_F(MenuScreens, TheLogoOpensAboutOnlyFromTheHubAndTheMailCarriesTheSupportId) {
    settings.supportMailAddress = "help@example.com";
    Launch();
    Push("shop");
    TapButton("logoEng");
    // One Back must be enough to reach the hub, because the logo opens the about screen only from
    // there.
    Back();
    TapButton("logoEng");
    Push("textField");
    // The deletions and letters must leave the support id as it was.
    Type("\b\bmine");
    EXPECT_TRUE(Sees("test-id"));
    Push("supportButton");
    EXPECT_THAT(
        host.events.back(),
        testing::AllOf(testing::StartsWith(
                           "url mailto:help@example.com?subject=Blackjack%21 Support Request&body=The%20"),
                       testing::HasSubstr("%0ASupport%20ID%3A%20test-id%0A")));
}

TEST_F(MenuScreens, AwardsSignInFirstWhenTheyMust) {
    host.canSignIn = false;
    Launch();
    Push("awards");
    Push("gameServicesLogin");
    // Giving up after the failed attempt records that it was made and that the player does not
    // want the service.
    Back();
    EXPECT_EQ(StoredInt(key::kTriedAuthenticating), 1);
    EXPECT_EQ(StoredInt(key::kUserWantsGooglePlay), 0);

    host.canSignIn = true;
    // Signing in would now succeed, but without a connection the tap must bring the message alone.
    // The count of one at the end shows that it opened nothing.
    host.online = false;
    Push("achievement");
    EXPECT_TRUE(Sees("Check your internet connection!"));
    host.online = true;
    Push("achievement");
    Push("highscore");
    EXPECT_EQ(host.Count("achievements"), 1);
    EXPECT_EQ(host.Count("leaderboards"), 1);
    EXPECT_EQ(StoredInt(key::kOnceAuthenticated), 1);
}

TEST_F(MenuScreens, AResizeLaysTheMenuOutAgain) {
    Launch();
    const struct {
        platform::PixelSize window;
        // The play button's centre lies at 0.3625 of the height: 720 gives 261 and 1200 gives 435,
        // whatever the width.
        float chipY;
    } windows[] = {{{1280, 720}, 261}, {{900, 720}, 261}, {{540, 1200}, 435}};
    for (const auto& [window, chipY] : windows) {
        Resize(window);
        const platform::Vec2 chip = FindButton("Menu/play").value().Center();
        EXPECT_NEAR(chip.x, window.width / 2.0, 1);
        EXPECT_NEAR(chip.y, chipY, 1);
        const platform::Rect logo = FindButton("logoEng").value();
        EXPECT_GE(logo.x, 0) << "a taller window shrinks the logo to fit";
        EXPECT_LE(logo.Right(), window.width);
    }
}

TEST_F(MenuScreens, ItSnowsAllWinterAndOnlyThen) {
    // November and February are the months on either side of the winter, so both of its ends are
    // tested.
    for (const std::string month : {"11", "12", "01", "02"}) {
        LaunchAt("2026-" + month + "-04 12:00:00");
        // Gives the snow time to come into view, so that its absence in the other months counts.
        Wait(25);
        const bool winter = month == "12" || month == "01";
        EXPECT_EQ(SeesPicture("Menu/snow"), winter) << month;
        EXPECT_EQ(SeesPicture("Menu/christmasHat"), winter) << month;
    }
}

}  // namespace
}  // namespace test
