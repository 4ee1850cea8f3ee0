#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/text/text_block.h"
#include "platform/draw_list.h"
#include "platform/text_measurer.h"

namespace host {

/// A text where its rectangle, alignment and fit put it.
struct PlacedText {
    std::shared_ptr<const TextBlock> block;
    platform::Vec2 origin;
    float scale = 1;  ///< Below 1 if it was made smaller to fit.

    /// From the block's pixels to those of the rectangle.
    platform::Affine ToRect() const {
        return platform::Affine::Translation(origin) * platform::Affine::Scaling({scale, scale});
    }
};

/// Lays texts out, and remembers the latest few hundred.
class Typesetter : public platform::TextMeasurer {
public:
    /// Returns at once; the fonts load in the background.
    Typesetter();

    PlacedText Place(const platform::TextDraw& draw, std::string_view language);
    float TextHeight(std::string_view text, const platform::TextStyle& style, float width,
                     std::string_view language) override;
    /// The characters of `text` that none of the game's typefaces has.
    std::vector<std::string> MissingCharacters(std::string_view text);

private:
    using Blocks = std::map<Wording, std::shared_ptr<const TextBlock>>;

    PlacedText Fit(std::string_view text, const platform::TextStyle& style, platform::Vec2 room,
                   std::string_view language);
    std::shared_ptr<const TextBlock> Shape(const Wording& wording);
    PangoContext* Context(const std::string& language);
    bool HasGlyph(gunichar character);

    std::future<GObjectHandle<PangoFontMap>> loading_;
    GObjectHandle<PangoFontMap> fonts_;
    std::map<std::string, GObjectHandle<PangoContext>> contexts_;
    Blocks recent_;
    Blocks older_;
    std::map<gunichar, bool> hasGlyph_;
};

}  // namespace host
