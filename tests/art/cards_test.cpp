#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "art/canvas.h"
#include "art/cards/design.h"
#include "art/cards/pips.h"
#include "art/pictures.h"

namespace art {
namespace {

constexpr int kWidth = 134;
constexpr int kHeight = 192;

/// The part of a face that stays in sight when the next card of a hand lies on it.
std::vector<int> VisibleCorner(const std::string& name) {
    constexpr int kMargin = 3;
    constexpr int kStrip = 22;
    constexpr int kDepth = 72;
    const Image face = PaintPicture(name, kWidth, kHeight);
    std::vector<int> channels;
    for (int y = kMargin; y < kDepth; ++y) {
        for (int x = kMargin; x < kMargin + kStrip; ++x) {
            for (const int shift : {0, 8, 16}) {
                channels.push_back(static_cast<int>(face.pixels[y * kWidth + x] >> shift & 255));
            }
        }
    }
    return channels;
}

/// Grain and stains differ from card to card too, but only faintly.
int StrongDifferences(const std::vector<int>& one, const std::vector<int>& other) {
    int count = 0;
    for (std::size_t i = 0; i < one.size(); ++i) count += std::abs(one[i] - other[i]) > 80;
    return count;
}

TEST(Cards, EachFaceOfADeckIsToldFromTheOthersInAFannedHand) {
    std::map<std::string, std::vector<std::string>> decks;
    for (const std::string& name : PictureNames()) {
        if (name.starts_with("Cards")) decks[name.substr(0, name.find('/'))].push_back(name);
    }
    ASSERT_EQ(decks.size(), 13U);
    for (const auto& [folder, names] : decks) {
        ASSERT_EQ(names.size(), 52U) << folder;
        std::vector<std::vector<int>> seen;
        for (const std::string& name : names) {
            const std::vector<int> corner = VisibleCorner(name);
            for (std::size_t i = 0; i < seen.size(); ++i) {
                ASSERT_GT(StrongDifferences(corner, seen[i]), 20) << name << " and " << names[i];
            }
            seen.push_back(corner);
        }
    }
}

/// Relative luminance, as the contrast ratios of web accessibility count it.
double Luminance(double red, double green, double blue) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double Contrast(double one, double other) {
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

/// The paper of `card` alone, without its index, pips or figure.
Image BarePaper(const cards::Design& design, cards::Card card) {
    Image image{kWidth, kHeight, std::vector<std::uint32_t>(std::size_t{kWidth} * kHeight)};
    {
        const Surface surface = SurfaceOver(image);
        const Context cr(cairo_create(surface.get()));
        const Saved centred(cr.get(), {kWidth / 2.0, kHeight / 2.0});
        design.paper(cr.get(), card);
    }
    return image;
}

/// Over `area`, in the face's units about its middle.
double MeanLuminance(const Image& image, Box area) {
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            const std::uint32_t pixel = image.pixels[(y + kHeight / 2) * kWidth + x + kWidth / 2];
            const auto channel = [&](int shift) { return (pixel >> shift & 255) / 255.0; };
            sum += Luminance(channel(16), channel(8), channel(0));
            ++count;
        }
    }
    return sum / count;
}

// Large text in the sense of those guidelines: an index is bold and about 20 pixels high.
TEST(Cards, EveryIndexAndPipStandsOutFromItsPaperByThreeToOne) {
    using cards::kSheet;
    constexpr Box kIndexArea{kSheet.x + 2, kSheet.y + 4, 26, 52};
    constexpr Box kPipArea{-40, -75, 80, 150};
    for (const cards::Design& design : cards::Designs()) {
        for (const Suit suit : kSuits) {
            const Ink ink = design.inks[suit];
            ASSERT_EQ(ink.a, 1) << design.folder;
            const Image paper = BarePaper(design, {5, suit});
            for (const Box area : {kIndexArea, kPipArea}) {
                EXPECT_GE(Contrast(Luminance(ink.r, ink.g, ink.b), MeanLuminance(paper, area)), 3)
                    << design.folder << " suit " << static_cast<int>(suit);
            }
        }
    }
}

TEST(Cards, ANumberCardHasAsManyPipsAsItCounts) {
    for (int rank = 1; rank <= 10; ++rank) EXPECT_EQ(std::ssize(cards::PipPlaces(rank)), rank);
}

}  // namespace
}  // namespace art
