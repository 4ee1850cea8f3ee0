/*
 * Draws small scenes into an offscreen target and checks the pixels read back, the text layout and
 * the memory held. A test fills the draw list of a Canvas, Draw prepares and draws one frame and
 * reads it into image, and At and Lit look at that image. With Pace::Still a single Draw gives the
 * final picture, while with Pace::Live the tests draw until IsBusy is false. The tests of
 * TextureMaker and Quads leave the renderer out and work on an offscreen target directly.
 */
#include "host/render/renderer.h"

#include <gmock/gmock.h>

#include "host/render/graphics.h"
#include "host/scratch.h"

namespace {

using platform::Affine;
using platform::Color;
using platform::PictureDraw;
using platform::Rect;
using platform::TextDraw;
using platform::TextStyle;

constexpr platform::PixelSize kWindow{540, 960};
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kRed = 0xff0000;

class Canvas {
public:
    explicit Canvas(host::Pace pace = host::Pace::Still) : renderer(typesetter, pace) {
        offscreen.Resize(kWindow);
        renderer.Attach(offscreen.Target());
        list.size = kWindow;
    }

    PictureDraw& Add(const char* picture, const Rect& rect, Color tint = platform::kWhite) {
        return std::get<PictureDraw>(
            list.gui.emplace_back(PictureDraw{resources.Load(picture), rect, {}, tint}));
    }

    void Draw() {
        DrawUnread();
        image = offscreen.Read();
    }

    // Spares the reading back, for tests that need hundreds of frames and no pixels. Prepare must
    // get the changed resources before Draw.
    void DrawUnread() {
        const host::Frame frame{kWindow, list, {}};
        renderer.Prepare(frame, resources.TakeChanges());
        renderer.Draw(frame);
    }

    std::uint32_t At(int x, int y) const { return image.pixels.at(y * image.width + x) & 0xffffff; }

    /// The box around all that is not black.
    Rect Lit() const {
        // Starts inside out, so that the first lit pixel sets all four sides. An all black image
        // of the window gives {540, 960, -540, -960}.
        int left = image.width, top = image.height, right = 0, bottom = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (At(x, y) == kBlack) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = y + 1;
            }
        }
        return {left, top, right - left, bottom - top};
    }

    // The renderer is built with the typesetter and attached to the offscreen target, so both are
    // declared before it and destroyed after it.
    host::Typesetter typesetter;
    host::Offscreen offscreen;
    host::Renderer renderer;
    platform::Resources resources;
    platform::DrawList list;
    art::Image image;
};

TEST(Renderer, BlendsClipsSweepsAndLetterboxes) {
    Canvas canvas;
    // The list is 40 pixels narrower than the window and moved right by 20, which leaves a black
    // margin of 20 on each side. The probes are in window pixels, so their x is 20 more than in
    // the list.
    canvas.list.size = {500, 960};
    canvas.list.toWindow = Affine::Translation({20, 0});
    canvas.Add("white", {-100, 0, 800, 300}, Color::Hex(kRed));
    // Blue at 0.2 over red leaves 255 * 0.8 = 204 = 0xcc of red and gives 255 * 0.2 = 51 = 0x33 of
    // blue. The additive square below keeps the red whole, hence 0xff0033.
    canvas.Add("white", {0, 0, 50, 50}, {0, 0, 1, 0.2f});
    canvas.Add("white", {100, 0, 50, 50}, {0, 0, 1, 0.2f}).material.blend = platform::Blend::Additive;
    // Seen from the centre of this square, the lit probe lies 97 degrees clockwise from the top
    // and the dark ones 135 and 315. So 0.7 is the part cut away, and 0.3 of a turn, 108 degrees,
    // remains.
    canvas.Add("white", {0, 400, 100, 100}).material.cutoff = 0.7f;
    canvas.Add("white", {200, 400, 100, 100}).clip = Rect{200, 400, 50, 100};
    // The negative width mirrors the picture, which covers x 0 to 200 of the list in two tiles of
    // 100. Hence the probes at 115 and 215 match, and 215 is brighter than 125.
    canvas.Add("whiteGradient", {200, 600, -200, 50}).material.tiling = {2, 1};
    canvas.Add("no such picture", {0, 800, 100, 100});
    canvas.Draw();

    const std::tuple<int, int, std::uint32_t, const char*> probes[] = {
        {19, 100, kBlack, "left margin"},   {20, 100, kRed, "edge of the game"},
        {520, 100, kBlack, "right margin"}, {40, 20, 0xcc0033, "blended"},
        {140, 20, 0xff0033, "added"},       {110, 455, kWhite, "swept"},
        {110, 490, kBlack, "not swept"},    {40, 420, kBlack, "last quarter"},
        {260, 450, kWhite, "in the clip"},  {280, 450, kBlack, "out of it"},
        {60, 850, kBlack, "missing"},
    };
    for (const auto& [x, y, color, what] : probes) EXPECT_EQ(canvas.At(x, y), color) << what;
    EXPECT_GT(canvas.At(215, 620), canvas.At(125, 620)) << "mirrored";
    EXPECT_EQ(canvas.At(215, 620), canvas.At(115, 620)) << "tiled";
}

TEST(Renderer, AShadeDarkensWhatLiesBeneathItByItsAlphaAndNothingAfterIt) {
    Canvas canvas;
    canvas.Add("white", {0, 0, 540, 960});
    canvas.Add("white", {100, 700, 300, 200}, {1, 0, 0, 0.5f});
    canvas.Add("white", {150, 750, 100, 100}, {0, 0.4f, 0, 1}).material.blend = platform::Blend::Additive;
    canvas.Add("Menu/vignette", {0, 0, 540, 960}, {1, 1, 1, 0.8f});
    canvas.Add("white", {20, 20, 60, 60});
    canvas.Draw();

    const art::Image vignette = art::PaintPicture("Menu/vignette", 540, 960);
    const auto light = [&](int x, int y) { return 1 - 0.8 * (vignette.pixels[y * 540 + x] >> 24) / 255.0; };
    // The colours are those before the shade. Half red over white is 0xff8080, and 0.4 of green,
    // 102, added to 0x80 gives 0xe6.
    const std::tuple<int, int, std::uint32_t, const char*> probes[] = {
        {270, 400, kWhite, "the middle"}, {10, 950, kWhite, "a corner"}, {530, 300, kWhite, "a side"},
        {110, 890, 0xff8080, "beneath"},  {200, 800, 0xffe680, "added"},
    };
    for (const auto& [x, y, color, what] : probes) {
        for (const int shift : {0, 8, 16}) {
            const double expected = ((color >> shift) & 255) * light(x, y);
            EXPECT_NEAR((canvas.At(x, y) >> shift) & 255, expected, 6) << what;
        }
    }
    // Without this, a vignette that is clear everywhere would pass the probes above.
    EXPECT_LT(light(10, 950), 0.7) << "the shade is dark in its corners";
    EXPECT_EQ(canvas.At(50, 50), kWhite) << "drawn after it";

    // One over a part of the window leaves the rest as it was.
    Canvas half;
    half.Add("white", {0, 0, 540, 960});
    half.Add("Menu/vignette", {0, 0, 270, 960});
    half.Draw();
    EXPECT_EQ(half.At(400, 950), kWhite);
    EXPECT_LT(half.At(10, 950) & 255, 200);
}

TEST(Renderer, TurnedPicturesHaveSmoothEdgesWithoutADarkFringe) {
    Canvas canvas;
    canvas.Add("white", {100, 100, 300, 300}).transform = Affine::Rotation(5, {250, 250});
    canvas.Add("whiteDot", {100, 500, 300, 300}).transform = Affine::Rotation(5, {250, 650});
    canvas.Draw();
    std::set<std::uint32_t> shades;
    // The upper edge, turned by 5 degrees, crosses this row and takes 1 / tan(5 degrees), about 11
    // columns, to rise by one pixel. A smooth edge changes its shade along them, while a hard one
    // shows only black and white.
    for (int x = 150; x < 350; ++x) shades.insert(canvas.At(x, 100));
    EXPECT_GT(shades.size(), 8);

    canvas.Add("white", {0, 0, 540, 960});
    auto& gui = canvas.list.gui;
    // Moves the white sheet, added last, to the front of the list, where it is drawn first and
    // lies beneath the others.
    std::rotate(gui.begin(), gui.end() - 1, gui.end());
    canvas.Draw();
    // White on white must stay white, and edges mixed with transparent black would come out
    // darker. 253 leaves room for rounding.
    for (const std::uint32_t pixel : canvas.image.pixels) ASSERT_GE(pixel & 255, 253);
}

TEST(Renderer, ANineSliceKeepsItsCornersAtAnySize) {
    Canvas canvas;
    canvas.Add("Menu/statsBox", {0, 0, 154, 67});
    canvas.Add("Menu/statsBox", {0, 100, 500, 400});
    canvas.Draw();
    // Walks inward from the upper left and lower right corners of both boxes. The second box
    // starts at y 100, so it ends at 500, 500.
    for (int step = 1; step < 12; ++step) {
        EXPECT_EQ(canvas.At(step, 100 + step), canvas.At(step, step));
        EXPECT_EQ(canvas.At(500 - step, 500 - step), canvas.At(154 - step, 67 - step));
    }
}

TEST(Renderer, ALiveWindowComesToShowWhatAScreenshotDoes) {
    const auto stage = [](Canvas& canvas) {
        canvas.Add("Cards/queen_hearts", {0, 0, 134, 192}).transform = Affine::Scaling({3, 3});
        canvas.Add("Cards/king_clubs", {300, 600, 134, 192});
        canvas.list.gui.emplace_back(
            TextDraw{"Blackjack!", {}, {0, 280, 100, 20}, Affine::Scaling({2.3, 2.3})});
        canvas.Draw();
    };
    art::Image screenshot;
    {
        Canvas still;
        stage(still);
        screenshot = still.image;
    }
    Canvas live(host::Pace::Live);
    // Starting at half scale makes the live renderer paint for another size first, so that it has
    // something to replace after the change to full scale.
    live.list.toWindow = Affine::Scaling({0.5, 0.5});
    stage(live);
    live.list.toWindow = {};
    EXPECT_TRUE(test::Eventually([&] {
        live.Draw();
        return !live.renderer.IsBusy() && live.image.pixels == screenshot.pixels;
    }));
}

TEST(Renderer, AFeltThatWasCutToTheViewLooksTheSameAndIsWholeAsSoonAsItMoves) {
    Canvas canvas(host::Pace::Live);
    // The felt spans -690 to 1230 across and -200 to 1048 down, beyond the window on all sides.
    // The reference stays good because nothing else is added to the list.
    Rect& felt = canvas.Add("blackjackTable", {-690, -200, 1920, 1248}).rect;
    canvas.Draw();
    const art::Image whole = canvas.image;
    // Compares each pixel of the first image with the one now shift columns to its right, by green
    // alone. Columns pushed out of the window are left out.
    const auto worstDifference = [&](int shift) {
        int worst = 0;
        for (int y = 0; y < kWindow.height; ++y) {
            for (int x = 0; x + shift < kWindow.width; ++x) {
                const auto green = [](std::uint32_t pixel) { return static_cast<int>(pixel >> 8 & 255); };
                const int before = green(whole.pixels[y * whole.width + x]);
                worst = std::max(worst, std::abs(green(canvas.At(x + shift, y)) - before));
            }
        }
        return worst;
    };
    ASSERT_TRUE(test::Eventually([&] {
        canvas.Draw();
        return !canvas.renderer.IsBusy();
    }));
    EXPECT_LE(worstDifference(0), 2);

    felt.x += 200;
    // One frame only, with no wait: the moved felt must equal the first image exactly and also
    // cover the columns that came into view at the left.
    canvas.Draw();
    EXPECT_EQ(worstDifference(200), 0);
    EXPECT_NE(canvas.At(0, 400), kBlack);
}

TEST(Renderer, APictureOrTextLongOutOfSightIsLetGoAndDrawnAgainWhenItReturns) {
    Canvas canvas(host::Pace::Live);
    canvas.Add("Cards/queen_hearts", {100, 100, 134, 192});
    canvas.list.gui.emplace_back(TextDraw{"Queen of hearts", {}, Rect::At({270, 600})});
    const auto settled = [&] {
        const bool painted = test::Eventually([&] {
            canvas.Draw();
            return !canvas.renderer.IsBusy();
        });
        // Until the text is at rest, on whole pixels.
        for (int frame = 0; frame < 10; ++frame) canvas.Draw();
        return painted;
    };
    ASSERT_TRUE(settled());
    const art::Image shown = canvas.image;

    const auto queen = std::move(canvas.list.gui);
    canvas.list.gui.clear();
    // With the frames below, this puts the limit between 60 and 2060 unseen frames. The next test
    // narrows it for a picture to between 600 and 1900.
    for (int frame = 0; frame < 60; ++frame) canvas.DrawUnread();
    EXPECT_GT(canvas.renderer.PictureBytes(), 0) << "A short absence keeps the picture.";
    EXPECT_GT(canvas.renderer.TextBytes(), 0);
    for (int frame = 0; frame < 2000; ++frame) canvas.DrawUnread();
    EXPECT_EQ(canvas.renderer.PictureBytes(), 0);
    EXPECT_EQ(canvas.renderer.TextBytes(), 0);

    canvas.list.gui = queen;
    ASSERT_TRUE(settled());
    EXPECT_EQ(canvas.image.pixels, shown.pixels);
}

TEST(Renderer, APicturePaintedAheadIsKeptAsLongAsOneThatWasSeen) {
    Canvas canvas(host::Pace::Live);
    // Long after the start, as when a player opens a panel whose pressed buttons were painted with it.
    for (int frame = 0; frame < 2000; ++frame) canvas.DrawUnread();
    const platform::Picture ahead = canvas.resources.Load("Cards/king_spades");
    ASSERT_TRUE(test::Eventually([&] {
        canvas.DrawUnread();
        return !canvas.renderer.IsBusy();
    }));
    ASSERT_GT(canvas.renderer.PictureBytes(), 0);
    // A picture dated from the start of the renderer would already be past the limit after the
    // 2000 frames above.
    for (int frame = 0; frame < 600; ++frame) canvas.DrawUnread();
    EXPECT_GT(canvas.renderer.PictureBytes(), 0);
    for (int frame = 0; frame < 1300; ++frame) canvas.DrawUnread();
    EXPECT_EQ(canvas.renderer.PictureBytes(), 0) << "and let go when it has not been seen for as long";
}

TEST(TextureMaker, PutsSmallPicturesOnSharedPagesAndGivesAPageBackWhenItHoldsNothing) {
    host::Offscreen offscreen;
    host::TextureMaker maker(offscreen.Target());
    const auto white = [](int width, int height) {
        return art::Image{width, height,
                          std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, ~0u)};
    };
    const art::Image small = white(20, 30);
    const art::Image wide = white(300, 10);

    std::vector<host::Texture> textures{maker.Upload(small), maker.Upload(small), maker.Upload(small)};
    // Does not go on the shared page: it gets a texture of its own, and Pages still counts one.
    const host::Texture alone = maker.Upload(wide);
    EXPECT_EQ(maker.Pages(), 1);
    EXPECT_EQ(textures[0].pixels, textures[2].pixels);
    EXPECT_NE(alone.pixels, textures[0].pixels);
    EXPECT_LT(textures[0].place.Right(), textures[1].place.x) << "with room for a border between them";

    const platform::Rect freed = textures[1].place;
    textures[1] = {};
    EXPECT_EQ(maker.Upload(small).place, freed);

    // The upload above was dropped with its statement, so this leaves the page empty for Tidy to
    // give back. The texture in alone is not on it.
    textures.clear();
    maker.Tidy();
    EXPECT_EQ(maker.Pages(), 0);
}

TEST(TextureMaker, APictureOnASharedPageShowsNothingOfItsNeighbourWhenEnlarged) {
    Canvas canvas;
    host::TextureMaker maker(canvas.offscreen.Target());
    const auto square = [&](std::uint32_t color) {
        return maker.Upload({4, 4, std::vector<std::uint32_t>(16, 0xff000000 | color)});
    };
    const host::Texture red = square(kRed);
    const host::Texture white = square(kWhite);
    ASSERT_EQ(red.pixels, white.pixels);

    SDL_SetRenderDrawColor(canvas.offscreen.Target(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(canvas.offscreen.Target());
    host::Quads quads(canvas.offscreen.Target());
    quads.Clip({0, 0, kWindow.width, kWindow.height});
    // Enlarges 4 pixels to 160, forty times, so that filtering at the border would visibly pull in
    // a neighbour. The lit box and each pixel in it must come out as pure red.
    const host::Strip side{0, 160};
    quads.DrawGrid({red, Affine::Translation({100, 100}), platform::kWhite}, {&side, 1}, {&side, 1});
    quads.Submit();
    canvas.image = canvas.offscreen.Read();
    EXPECT_EQ(canvas.Lit(), (Rect{100, 100, 160, 160}));
    for (int y = 100; y < 260; ++y) {
        for (int x = 100; x < 260; ++x) ASSERT_EQ(canvas.At(x, y), kRed) << x << ", " << y;
    }
}

TEST(Quads, DrawsWhatSharesATextureInOneCallUnlessSomethingBetweenLiesAcrossIt) {
    Canvas canvas;
    host::TextureMaker maker(canvas.offscreen.Target());
    const auto image = [](int side, std::uint32_t color) {
        return art::Image{
            side, side,
            std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side, 0xff000000 | color)};
    };
    const host::Texture red = maker.Upload(image(4, kRed));
    const host::Texture white = maker.Upload(image(4, kWhite));
    const host::Texture blue = maker.Upload(image(300, 0x0000ff));
    ASSERT_EQ(red.pixels, white.pixels);
    ASSERT_NE(red.pixels, blue.pixels);

    SDL_SetRenderDrawColor(canvas.offscreen.Target(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(canvas.offscreen.Target());
    host::Quads quads(canvas.offscreen.Target());
    quads.Clip({0, 0, kWindow.width, kWindow.height});
    const auto square = [&](const host::Texture& texture, platform::Vec2 at, float side) {
        const host::Strip strip{0, side};
        quads.DrawGrid({texture, Affine::Translation(at), platform::kWhite}, {&strip, 1}, {&strip, 1});
    };
    square(red, {0, 0}, 100);
    square(blue, {50, 50}, 100);
    square(white, {120, 0}, 40);    // beside the blue: drawn with the red
    square(white, {100, 100}, 60);  // over the blue: after it
    // Four squares take three calls: red with the first white, then blue, then the second white.
    // The blue spans 50 to 150 both ways, so it misses the white at y 0 to 40 and meets the one
    // from 100 to 160.
    EXPECT_EQ(quads.Submit(), 3);
    canvas.image = canvas.offscreen.Read();
    EXPECT_EQ(canvas.At(20, 20), kRed);
    EXPECT_EQ(canvas.At(70, 70), 0x0000ffu);
    EXPECT_EQ(canvas.At(140, 20), kWhite);
    EXPECT_EQ(canvas.At(140, 140), kWhite);
    EXPECT_EQ(canvas.At(155, 155), kWhite);
    EXPECT_EQ(canvas.At(145, 60), 0x0000ffu);
}

TEST(Renderer, TextIsDrawnWhereTheTypesetterSaysAlsoFarDownALongOne) {
    Canvas canvas;
    const TextDraw zoomed{
        "Блэкджек <size=30>二十一</size>", {}, Rect::At({270, 480}), Affine::Scaling({2, 2}, {270, 480})};
    // These are 3001 lines set from the lower left, so End lies in the window and Top far above
    // it. The upper edge therefore cannot be compared below.
    const TextDraw scrolled{"Top" + std::string(3000, '\n') + "End",
                            {.alignment = platform::Anchor::LowerLeft},
                            {50, 0, 400, 900}};
    for (const TextDraw& text : {zoomed, scrolled}) {
        canvas.list.gui = {text};
        canvas.Draw();
        const host::PlacedText placed = canvas.typesetter.Place(text, "en");
        const Rect ink = (text.transform * placed.ToRect()).Bounds(placed.block->Ink());
        EXPECT_NEAR(canvas.Lit().x, ink.x, 2);
        EXPECT_NEAR(canvas.Lit().Right(), ink.Right(), 2);
        EXPECT_NEAR(canvas.Lit().Bottom(), ink.Bottom(), 2);
    }
}

TEST(Typesetter, OverflowsAboutTheAnchorOrShrinksToFit) {
    using platform::Fit;
    host::Typesetter typesetter;
    const auto box = [&](const TextStyle& style, const Rect& rect) {
        const auto placed = typesetter.Place({"The dealer stands on all seventeens", style, rect}, "en");
        return placed.ToRect().Bounds({0, 0, placed.block->Size().x, placed.block->Size().y});
    };
    // A bare anchor gives no width to wrap or shrink to, so the text stays over 400 wide and is
    // centred on the point.
    const Rect free = box({.size = 30, .wordWrap = true, .fit = Fit::Box}, Rect::At({100, 50}));
    EXPECT_NEAR((free.Center() - platform::Vec2{100, 50}).Length(), 0, 0.01);
    EXPECT_GT(free.width, 400);

    const Rect room{0, 0, 200, 50};
    // Fit::Width shrinks the line until it fills the 200. Wrapping without a fit instead runs to
    // more than twice the height of the room.
    EXPECT_NEAR(box({.size = 30, .fit = Fit::Width}, room).width, room.width, 0.01);
    EXPECT_GT(box({.size = 30, .wordWrap = true}, room).height, 2 * room.height);
    const Rect fitted = box({.size = 30, .wordWrap = true, .fit = Fit::Box}, room);
    EXPECT_LE(fitted.width, room.width);
    // More than 40 of the 50 must be used, so that text shrunk much further than needed fails too.
    EXPECT_THAT(fitted.height, testing::AllOf(testing::Le(room.height), testing::Gt(0.8 * room.height)));
}

TEST(Typesetter, TakesAnyBytesAndKnowsWhatItCannotDraw) {
    host::Typesetter typesetter;
    // Nothing at all, bytes that are not UTF-8, absurd sizes and a tag cut short must each still
    // give a height above zero.
    for (const std::string text :
         {"", "\xff\xc3<b>\xe4", "<size=0>a</size><size=99999999>b", "<span &amp;"}) {
        EXPECT_GT(typesetter.TextHeight(text, {.wordWrap = true}, 100, "en"), 0) << text;
    }
    // Only the last character, a Thai letter, is reported. The line break before it does not count
    // as missing.
    EXPECT_THAT(typesetter.MissingCharacters("ğİ ñ ç œ Ж 奖 ヒ ₺ ♠ ◆ ▶\n\u0E01"),
                testing::ElementsAre("\u0E01"));
}

}  // namespace
