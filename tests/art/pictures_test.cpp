/*
 * Paints the whole catalogue at a small size to see that no picture comes out blank, and checks
 * that an unknown name yields a null entry and an image without pixels.
 */
#include "art/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace art {
namespace {

TEST(Pictures, EveryPictureOfTheCataloguePaintsSomething) {
    for (const std::string& name : PictureNames()) {
        const Image image = PaintPicture(name, 48, 48);
        EXPECT_TRUE(std::ranges::any_of(image.pixels, [](auto pixel) { return pixel != 0; })) << name;
    }
}

TEST(Pictures, AnUnknownNameGivesNothing) {
    EXPECT_EQ(FindPicture("Cards/joker"), nullptr);
    EXPECT_TRUE(PaintPicture("Cards/joker", 48, 48).pixels.empty());
}

}  // namespace
}  // namespace art
