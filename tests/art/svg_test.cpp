#include "art/svg.h"

#include <gtest/gtest.h>

#include <vector>

namespace art {
namespace {

/// How many pixels' worth of ink a drawing with a mask leaves.
double InkOfTurnedDrawing(double degrees) {
    constexpr int kSide = 200;
    Image image{kSide, kSide, std::vector<std::uint32_t>(std::size_t{kSide} * kSide)};
    const Surface surface = SurfaceOver(image);
    const Context cr(cairo_create(surface.get()));
    const Saved turned(cr.get(), {kSide / 2, kSide / 2}, degrees);
    DrawSvg(cr.get(), "interface/book.svg", {-50, -50, 100, 100});
    double ink = 0;
    for (const std::uint32_t pixel : image.pixels) ink += (pixel >> 24) / 255.0;
    return ink;
}

TEST(Svg, ATurnedDrawingKeepsItsMaskedParts) {
    const double upright = InkOfTurnedDrawing(0);
    ASSERT_GT(upright, 1000);
    for (const double degrees : {-24, 45, 90, 180}) {
        EXPECT_NEAR(InkOfTurnedDrawing(degrees), upright, 0.02 * upright) << degrees;
    }
}

}  // namespace
}  // namespace art
