/*
 * Feeds hand-placed texts to the flaw finder and compares its messages with the expected ones,
 * covering overlap, leaving the screen and small print. Cases without flaws are included to catch
 * false alarms.
 */
#include "gallery/flaws.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::Affine;
using platform::Rect;
using platform::TextDraw;
using platform::Vec2;

// The text turns about its own middle, so the angle doesn't move it.
TextDraw Text(std::string words, Vec2 middle, float size = 30, float degrees = 0) {
    return {.text = std::move(words),
            .style = {.size = size},
            .rect = Rect::At(middle),
            .transform = Affine::Rotation(degrees, middle),
            .tint = platform::kWhite};
}

TEST(Gallery, ReportsFlawedTextsAndNoOthers) {
    // In the third case both texts slant by 45 degrees and run side by side. Upright boxes around
    // them would meet, yet no overlap may be reported.
    const struct {
        std::vector<TextDraw> texts;
        std::vector<std::string> flaws;
    } cases[] = {
        {{Text("one", {270, 100}), Text("two", {270, 130})}, {}},
        {{Text("one", {270, 100}), Text("two", {290, 105})}, {R"("two" overlaps "one")"}},
        {{Text("long and slanting", {270, 400}, 30, 45), Text("beside the other", {310, 360}, 30, 45)}, {}},
        {{Text("edge", {530, 100})}, {R"("edge" leaves the screen)"}},
        {{Text("tiny", {270, 100}, 8)}, {R"("tiny" is too small)"}},
    };
    host::Typesetter typesetter;
    // At 540 wide, the text centred on 530 has only 10 pixels to its right.
    const platform::DrawList overlay{.size = {540, 960}};
    for (const auto& [texts, flaws] : cases) {
        platform::DrawList game = overlay;
        game.gui.assign(texts.begin(), texts.end());
        EXPECT_EQ(gallery::FindFlawedTexts({game.size, game, overlay}, typesetter), flaws);
    }
}

}  // namespace
