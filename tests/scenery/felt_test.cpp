/*
 * Checks what is drawn on and around the table: the printed rules, the bet circle, the theme's
 * cloth and the rug. The tests store preferences or set the clock and the screen size, launch a
 * scene, and then read the sprites of the last frame by their tags. Because `Drawn` looks at that
 * frame and not at the world, a change shows only after a frame has run.
 */
#include "table/scenery/felt.h"

#include <gtest/gtest.h>

#include "support/game_rig.h"

namespace table {
namespace {

namespace key = services::key;
namespace scene = services::scene;

class Felt : public testing::Test {
protected:
    Felt() { rig.StoreRegularPlayer(); }

    // Waits until the scene has arrived, so that the next look at the screen does not still see
    // the old one.
    void GoTo(std::string_view next) {
        rig.Engine().LoadScene(next);
        rig.WaitForScene(next);
    }

    /// What the last frame drew for a tag; no picture if it drew nothing.
    platform::SpriteDraw Drawn(std::string_view tag) const {
        const auto& sprites = rig.Screen().sprites;
        const auto found = std::ranges::find(sprites, tag, &platform::SpriteDraw::tag);
        return found == sprites.end() ? platform::SpriteDraw{} : *found;
    }

    std::string PictureOf(std::string_view tag) const { return std::string(Drawn(tag).picture.Name()); }

    platform::Rect BoundsOf(std::string_view tag) const {
        const platform::SpriteDraw draw = Drawn(tag);
        return draw.transform.Bounds(draw.rect);
    }

    test::GameRig rig;
};

TEST_F(Felt, PrintsTheStoredRulesInTheStoredLanguage) {
    // Payouts 1 and 2 both print 2 to 1, and 0 prints 3 to 2. Language 12 gets the same labels as
    // language 0.
    const struct {
        int language, payout, dealerAction;
        const char *pays, *dealer, *insurance;
    } cases[] = {
        {1, 0, 0, "newBlackjackPays3To2", "newDealerStandsOn17", "newInsurancePays2To1"},
        {1, 2, 1, "newBlackjackPays2To1", "newDealerHitsSoft17", "newInsurancePays2To1"},
        {0, 0, 1, "blackjackPays3To2Tur", "dealerHitsSoft17Tur", "insurancePays2To1Tur"},
        {7, 1, 0, "blackjackPays2To1Jp", "dealerStandsOn17Jp", "insurancePays2To1Jp"},
        {12, 0, 0, "blackjackPays3To2Tur", "dealerStandsOn17Tur", "insurancePays2To1Tur"},
    };
    for (const auto& row : cases) {
        // The rig is used again for each row, so the running game is closed before its stored
        // settings change.
        rig.Close();
        rig.Store(key::kLanguage, row.language);
        rig.Store(key::kRulesReset, 1);
        rig.Store(key::kBlackjackPayout, row.payout);
        rig.Store(key::kDealerAction, row.dealerAction);
        rig.LaunchInto(scene::kTable);
        const std::string folder = "Labels/";
        EXPECT_EQ(PictureOf("blackjackPays"), folder + row.pays);
        EXPECT_EQ(PictureOf("dealerAction"), folder + row.dealer);
        EXPECT_EQ(PictureOf("insurancePays"), folder + row.insurance);
    }
}

TEST_F(Felt, KeepsTheBetCircleOfItsLaunchPastTheTurnOfTheSeason) {
    for (const auto& [launch, circle] : {std::pair{"2026-01-31 23:59:59", "Labels/betCircleChristmas"},
                                         std::pair{"2026-11-30 23:59:59", "Labels/betCircleTransparent"}}) {
        rig.host.now = platform::ParseDateTime(launch).value();
        rig.Launch();
        // Carries the clock from one second before midnight into the next month while the game
        // runs. The table is opened only then, yet must show the circle that suited the launch.
        rig.Wait(2);
        GoTo(scene::kTable);
        EXPECT_EQ(PictureOf("betCircle"), circle);
    }
}

TEST_F(Felt, AThemeChosenInTheMenuDressesFeltRugAndChairAtOnce) {
    rig.Launch();
    // No scene is loaded after this; the single frame that follows must already show the new
    // theme.
    DressFelt(rig.Engine(), services::kTableThemes[2]);
    rig.Frame();
    EXPECT_EQ(PictureOf("blackjack3"), "blackjackTableRed");
    EXPECT_EQ(PictureOf("betCircle"), "Labels/betCircleGoldWreath");
    EXPECT_EQ(PictureOf("Rug"), "rugBlue");
    EXPECT_EQ(rig.Engine().world.Find("Chair")->sprite.color, (platform::Color{1, 0, 0, 1}));
}

TEST_F(Felt, TheTrainerHidesThePrintAndTheTableShowsItBrightOnSolidCloth) {
    rig.size = {1080, 2400};
    rig.LaunchInto(scene::kCardCounting);
    EXPECT_EQ(PictureOf("blackjack3"), "blackjackTable");
    // The joined text is empty only if neither label has a picture.
    EXPECT_EQ(PictureOf("betCircle") + PictureOf("dealerAction"), "");

    // Goes on in the same run, so the table must undo what the trainer did to the cloth and the
    // labels. The width of 1080 then checks that the insurance line fits on a tall, narrow screen.
    GoTo(scene::kTable);
    EXPECT_EQ(Drawn("blackjack3").tint.a, 1);
    EXPECT_GT(Drawn("dealerAction").tint.r, 0.8f);
    EXPECT_GE(BoundsOf("insurancePays").x, 0);
    EXPECT_LE(BoundsOf("insurancePays").Right(), 1080);
}

TEST_F(Felt, TheRugReachesAsHighAsFloorShowsBesideTheRail) {
    // Where the rail's outer edge leaves the side of the screen, in pixels from the top.
    const struct {
        platform::PixelSize size;
        float floorFrom;
    } cases[] = {{{720, 960}, 935}, {{1280, 720}, 337}, {{2520, 1080}, 0}};
    for (const auto& row : cases) {
        rig.size = row.size;
        rig.LaunchInto(scene::kTable);
        const platform::Rect rug = BoundsOf("Rug");
        // The bounds are an upright rectangle, so holding this point on the left edge and the
        // bottom right corner means holding the whole area between them. At 720 x 960 that is the
        // lowest 25 pixels, at 2520 x 1080 the full screen.
        EXPECT_TRUE(rug.Contains({0, row.floorFrom})) << row.size.width;
        EXPECT_TRUE(rug.Contains({row.size.width, row.size.height})) << row.size.width;
    }
}

}  // namespace
}  // namespace table
