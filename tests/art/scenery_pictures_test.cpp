#include <gtest/gtest.h>

#include <cmath>

#include "art/pictures.h"

namespace art {
namespace {

TEST(SceneryPictures, TheTableHasNoGapForTheFloorToShowThrough) {
    // An odd scale, at which the pieces of the rail meet between pixels.
    const Image felt = PaintPicture("blackjackTable", 1421, 924);
    const double pixelsPerUnit = felt.width / 20.0;
    int gaps = 0;
    for (int y = felt.height / 20; y < felt.height; ++y) {
        for (int x = 0; x < felt.width; ++x) {
            const double fromCenter = std::hypot(x / pixelsPerUnit - 10, y / pixelsPerUnit - 3);
            if (fromCenter < 9.65 && felt.pixels[y * felt.width + x] >> 24 < 240) ++gaps;
        }
    }
    EXPECT_EQ(gaps, 0);
}

}  // namespace
}  // namespace art
