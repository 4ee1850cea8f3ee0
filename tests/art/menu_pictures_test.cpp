/*
 * Checks that menu pictures laid over one another fit together: a logo's glow must shine where its
 * lamps are, and overlays must not hide what lies under their middle. Pictures are painted at
 * their own design size, so that pixels can be compared one to one.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/pictures.h"

namespace art {
namespace {

Image AtDesignSize(const std::string& name) {
    const Size size = FindPicture(name)->size;
    return PaintPicture(name, static_cast<int>(size.width), static_cast<int>(size.height));
}

std::uint32_t PixelAt(const Image& image, int x, int y) {
    // Outside the picture counts as transparent, since a glow may be larger than its logo.
    const bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
    return inside ? image.pixels[y * image.width + x] : 0;
}

/// Lays `glow` over the middle of `lamps`: wherever it is at its brightest, something bright must lie
/// beneath.
void ExpectGlowOverLamps(const std::string& glowName, const std::string& lampsName) {
    const Image glow = AtDesignSize(glowName);
    const Image lamps = AtDesignSize(lampsName);
    int brightest = 0, overLamps = 0;
    for (int y = 0; y < glow.height; ++y) {
        for (int x = 0; x < glow.width; ++x) {
            if (PixelAt(glow, x, y) >> 24 < 220) continue;
            // Both pictures share their middle: with a glow 300 wide over lamps 200 wide, column
            // 50 of the glow meets column 0 of the lamps.
            const std::uint32_t beneath =
                PixelAt(lamps, x - (glow.width - lamps.width) / 2, y - (glow.height - lamps.height) / 2);
            ++brightest;
            overLamps += (beneath >> 8 & 255) > 190 ? 1 : 0;
        }
    }
    // The strict comparison also fails a glow without a single bright pixel, as 0 is not above 0.
    EXPECT_GT(overLamps, brightest * 0.7) << glowName;
}

TEST(MenuPictures, EachGlowLiesOverItsLamps) {
    for (const std::string language : {"Eng", "Ru", "Ch", "Jp", "Tur"}) {
        ExpectGlowOverLamps("glow" + language, "logo" + language);
    }
}

TEST(MenuPictures, WhatIsDrawnOverAPictureLeavesItsMiddleVisible) {
    for (const char* name : {"Menu/playShadow", "Menu/glow", "Menu/themeButton", "Menu/themeButtonPressed"}) {
        const Image image = AtDesignSize(name);
        EXPECT_LT(PixelAt(image, image.width / 2, image.height / 2) >> 24, 32U) << name;
    }
}

}  // namespace
}  // namespace art
