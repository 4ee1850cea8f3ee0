/*
 * Synthesizes the game's sounds and measures them: level, silence at both ends, balance about
 * zero, and loudness in relation to each other. The names are grouped from quiet to loud, and the
 * test carries the loudest value so far from group to group. Samples are also collected in a set
 * to show that no two sounds are alike.
 */
#include "art/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <span>

namespace art {
namespace {

using Samples = std::span<const std::int16_t>;

constexpr double kFullScale = 32768;
constexpr std::size_t kMillisecond = kSampleRate / 1000;

double Peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The lowest sample is widened to int before it is negated, so -32768 becomes 32768 without
    // overflow.
    return std::max<int>(-lowest, highest) / kFullScale;
}

double Offset(Samples samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / kFullScale /
           static_cast<double>(samples.size());
}

/// The energy of the loudest tenth of a second.
double Loudness(Samples samples) {
    double loudest = 0;
    // The windows overlap, starting every 10 milliseconds, so a short burst isn't split between
    // two of them. Near the end they shrink to what is left.
    for (std::size_t at = 0; at < samples.size(); at += 10 * kMillisecond) {
        const Samples part = samples.subspan(at, std::min(100 * kMillisecond, samples.size() - at));
        loudest = std::max(loudest, std::inner_product(part.begin(), part.end(), part.begin(), 0.0));
    }
    return loudest;
}

// The sound must last at least a millisecond for its two ends to be cut out. Those ends must stay
// within 32 steps of 32768, so that playback neither starts nor stops with a click.
void ExpectClean(Samples samples) {
    EXPECT_GT(Peak(samples), 0.05);
    EXPECT_LT(Peak(samples), 0.7);
    EXPECT_LT(Peak(samples.first(kMillisecond)), 0.001);
    EXPECT_LT(Peak(samples.last(kMillisecond)), 0.001);
    EXPECT_NEAR(Offset(samples), 0, 0.0005);
}

TEST(Sounds, EachIsCleanAndItsOwnAndTheMoreFrequentAreTheQuieter) {
    const std::vector<std::vector<std::string>> fromQuietToLoud = {
        {"buttonSound", "tickSound", "soundDeal1", "soundDeal2", "soundDeal3", "slideSound1", "slideSound2",
         "slideSound3", "soundFlip", "soundScoop", "soundChip1", "soundChip2", "soundChip3", "chipFallSound",
         "chipFallSound2"},
        {"soundChaching1", "soundChaching2", "soundChipWin", "soundKnock", "soundShortShuffle",
         "shuffleSound", "soundDing", "dingSound"},
        {"soundWin", "chachingSound", "soundBankrupt"},
        {"soundBlackjack", "bing.wav"},
        {"soundAllInWin"},
    };
    std::set<std::vector<std::int16_t>> heard;
    double loudestSoFar = 0;
    for (const auto& names : fromQuietToLoud) {
        // Fixed before the group begins: a sound must beat the groups before it, but not its
        // neighbours in the same group.
        const double toExceed = loudestSoFar;
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const std::vector<std::int16_t> samples = MakeSound(name);
            ASSERT_GT(samples.size(), 20 * kMillisecond);
            ExpectClean(samples);
            // Making a sound twice must give the same samples.
            EXPECT_TRUE(samples == MakeSound(name));
            const double loudness = Loudness(samples);
            EXPECT_GT(loudness, toExceed);
            loudestSoFar = std::max(loudestSoFar, loudness);
            heard.insert(samples);
        }
    }
    // Duplicates collapse in the set, so the count falls short if two sounds are equal or the list
    // above lacks one.
    EXPECT_EQ(heard.size(), SoundNames().size());
    EXPECT_TRUE(MakeSound("soundOfSilence").empty());
}

}  // namespace
}  // namespace art
