#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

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

TEST(Cards, ANumberCardHasAsManyPipsAsItCounts) {
    for (int rank = 1; rank <= 10; ++rank) EXPECT_EQ(std::ssize(cards::PipPlaces(rank)), rank);
}

}  // namespace
}  // namespace art
