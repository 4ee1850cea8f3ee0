/*
 * Draws small SVG sources into an image and judges the pixels, since the drawing code has no other
 * result to inspect. Shapes are compared by their total ink, by their largest pixel difference
 * from an equivalent drawing, or at chosen points. Unsupported or broken sources must throw, and
 * the number and path readers are tested directly, without drawing.
 */
#include "art/svg.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "art/svg_reading.h"

namespace art {
namespace {

constexpr int kSide = 200;

// The origin is moved to the middle of the image before turning, and the box is laid around it. It
// is 140 pixels wide and spans 30 to 170 when upright; its corners lie 99 pixels from the middle,
// just within the 100 available at any angle.
Image Drawn(std::string_view source, double degrees = 0, std::string_view styleSheet = {}) {
    Image image{kSide, kSide, std::vector<std::uint32_t>(std::size_t{kSide} * kSide)};
    const Surface surface = SurfaceOver(image);
    const Context cr(cairo_create(surface.get()));
    const Saved turned(cr.get(), {kSide / 2, kSide / 2}, degrees);
    // Small enough to stay on the image when turned.
    constexpr double kBox = 0.7 * kSide;
    DrawSvgText(cr.get(), source, {-kBox / 2, -kBox / 2, kBox, kBox}, styleSheet);
    return image;
}

std::string Svg(std::string_view body) {
    // With this view box one unit is 1.4 pixels in the drawn image.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + std::string(body) + "</svg>";
}

/// How many pixels' worth of ink.
double Ink(const Image& image) {
    double ink = 0;
    // Alpha alone is summed, so a half transparent pixel counts as half and colour plays no part.
    for (const std::uint32_t pixel : image.pixels) ink += (pixel >> 24) / 255.0;
    return ink;
}

// The largest gap in any one channel, alpha included. Both images must have the same size.
int WorstDifference(const Image& one, const Image& other) {
    int worst = 0;
    for (std::size_t at = 0; at < one.pixels.size(); ++at) {
        for (int shift = 0; shift < 32; shift += 8) {
            worst = std::max(worst, std::abs(static_cast<int>((one.pixels[at] >> shift) & 0xff) -
                                             static_cast<int>((other.pixels[at] >> shift) & 0xff)));
        }
    }
    return worst;
}

std::uint32_t At(const Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

TEST(Svg, ATurnedDrawingKeepsItsMaskedParts) {
    const std::string_view book = Asset("interface/book.svg");
    const double upright = Ink(Drawn(book));
    // A blank drawing would match itself at every angle, so there must be real ink first.
    ASSERT_GT(upright, 1000);
    for (const double degrees : {-24, 45, 90, 180}) {
        EXPECT_NEAR(Ink(Drawn(book, degrees)), upright, 0.02 * upright) << degrees;
    }
    // The mask's black lines are cut out of the pages.
    EXPECT_LT(
        upright,
        Ink(Drawn(Svg(R"(<path d="M4 17Q29 11 47 24V87Q29 75 4 79ZM96 17Q71 11 53 24V87Q71 75 96 79Z"/>)"))));
}

TEST(Svg, ArcsRelativeAndShortPathStepsDrawTheShapesTheyDescribe) {
    struct Case {
        const char* path;
        const char* shape;
    };
    // Each path is paired with a plainer way to draw the same shape. The smooth steps are spelled
    // out by mirroring the last control point about the current point: T after 50,0 at 90,80 gets
    // 130,160, and S after 70,20 gets 110,140. An arc with radii 20 and 10 turned by 90 degrees is
    // an ellipse 10 wide and 20 high from its middle.
    for (
        const auto& [path, shape] : {
            Case{R"(<path d="M10 50A40 40 0 0 1 90 50A40 40 0 0 1 10 50Z"/>)",
                 R"(<circle cx="50" cy="50" r="40"/>)"},
            Case{R"(<path d="M50 10a40 40 0 1 0 40 40L50 50Z"/>)",
                 R"(<path d="M50 10A40 40 0 0 0 10 50A40 40 0 0 0 50 90A40 40 0 0 0 90 50L50 50Z"/>)"},
            Case{R"(<path d="M20 30a20 10 90 0 0 0 40a20 10 90 0 0 0-40z"/>)",
                 R"(<ellipse cx="20" cy="50" rx="10" ry="20"/>)"},
            Case{
                R"(<path d="m10 10h80v20H10zM10 40 90 40 90 60 10 60Z"/>)",
                R"(<rect x="10" y="10" width="80" height="20"/><rect x="10" y="40" width="80" height="20"/>)"},
            Case{R"(<path d="M10 80Q50 0 90 80T170 80Z"/>)",
                 R"(<path d="M10 80Q50 0 90 80Q130 160 170 80Z"/>)"},
            Case{R"(<path d="M10 80C30 20 70 20 90 80S150 140 170 80Z"/>)",
                 R"(<path d="M10 80C30 20 70 20 90 80C110 140 150 140 170 80Z"/>)"},
        }) {
        // The tolerance leaves room for edge pixels that are smoothed slightly differently; a
        // misplaced shape would differ by far more.
        EXPECT_LE(WorstDifference(Drawn(Svg(path)), Drawn(Svg(shape))), 48) << path;
    }
}

TEST(Svg, StylesGradientsAndUsesReachTheShapes) {
    // The raw string needs its own delimiter, because the reference to the gradient contains the
    // bracket and quote that would end a plain one.
    const std::string gradient = Svg(R"svg(<linearGradient id="g"><stop offset="0" stop-color="#000"/>
        <stop offset="1" class="end"/></linearGradient>
        <rect id="r" x="0" y="0" width="100" height="50" fill="url(#g)"/><use href="#r" y="50" fill-opacity=".5"/>)svg");
    const Image drawn = Drawn(gradient, 0, ".end{stop-color:#fff}");
    // Columns 31 and 168, just inside the drawing's edges at 30 and 170. Row 40 falls in the
    // rectangle itself and row 150 in its copy, which starts at row 100.
    const auto left = kSide * 3 / 20 + 1;
    const auto right = kSide * 17 / 20 - 2;
    EXPECT_EQ(At(drawn, left, 40) >> 24, 0xffu);
    EXPECT_LT(At(drawn, left, 40) & 0xff, 8u) << "Black at the left.";
    EXPECT_GT(At(drawn, right, 40) & 0xff, 240u) << "White at the right, from the style sheet.";
    EXPECT_NEAR(At(drawn, right, 150) >> 24, 128, 1) << "The use takes its own fill-opacity.";

    const std::string hidden = Svg(R"(<g class="gone"><rect width="100" height="100"/></g>)");
    // The class means nothing without a style sheet, so the group shows; this proves that the rule
    // below is what hides it.
    EXPECT_GT(Ink(Drawn(hidden)), 0);
    EXPECT_EQ(Ink(Drawn(hidden, 0, ".gone{display:none}")), 0);
}

TEST(Svg, RefusesWhatItCannotDrawRightly) {
    // Among them are a line step with one coordinate, a reference to nothing, an unclosed group
    // and a drawing with no view box. Opacity on a shape is refused although fill-opacity is
    // accepted above.
    for (const std::string& source :
         {Svg(R"(<text>21</text>)"), Svg(R"(<rect width="9" height="9" opacity=".5"/>)"),
          Svg(R"(<path d="M0 0 L10"/>)"), Svg(R"(<rect width="9" height="9" fill="red"/>)"),
          Svg(R"(<use href="#nothing"/>)"), Svg(R"svg(<g transform="skewX(10)"/>)svg"), Svg("<g>"),
          std::string(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)")}) {
        EXPECT_THROW(Drawn(source), std::invalid_argument) << source;
    }
}

TEST(SvgReading, ReadsNumbersAndFlagsWithOrWithoutSeparators) {
    // A sign or a second decimal point starts a new number, so "-4.5.5" reads as -4.5 and 0.5.
    EXPECT_EQ(svg::ReadNumbers("1 2,3-4.5.5 1e1 +2"), (std::vector<double>{1, 2, 3, -4.5, 0.5, 10, 2}));
    const auto steps = svg::ReadPath("M0 0a5 5 0 0110 0");
    ASSERT_EQ(steps.size(), 2u);
    // Arc flags are single digits: "0110" is flag 0, flag 1 and then the number 10.
    EXPECT_EQ(steps[1].values, (std::vector<double>{5, 5, 0, 0, 1, 10, 0}));
}

}  // namespace
}  // namespace art
