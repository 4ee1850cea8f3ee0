#pragma once

#include <pango/pangocairo.h>

#include <compare>
#include <string>
#include <vector>

#include "host/text/styled_text.h"

namespace host {

/// All that decides where the letters of a text stand.
struct Wording {
    std::string text;
    std::string language;
    platform::Font font = platform::Font::Sans;
    float size = 16;
    bool bold = false;
    bool rich = true;
    float across = 0;     ///< 0 sets the lines flush left, 1 flush right.
    float wrapWidth = 0;  ///< 0 breaks lines only where the text says so.
    bool splitsWords = false;

    auto operator<=>(const Wording&) const = default;
};

/// A text shaped and broken into lines. Lengths are pixels from its top left corner, before any zoom.
class TextBlock {
public:
    TextBlock(PangoContext* context, const Wording& wording);

    platform::Vec2 Size() const { return size_; }
    platform::Rect Ink() const { return ink_; }
    /// The height of an em in the largest letters.
    float Em() const { return styled_.LargestSize(); }
    bool HasOwnColors() const { return styled_.HasColors(); }

    /// Fills the letters `scale` times as large, in `plain` where the text names no colour.
    void Paint(cairo_t* cr, float scale, platform::Color plain) const;

private:
    struct Line {
        PangoLayoutLine* letters;
        platform::Vec2 start;  ///< On the baseline.
        float width;
        platform::Rect ink;  ///< From `start`.
    };

    void StackLines(float leading);
    void AlignLines(float across);
    void PaintLine(cairo_t* cr, cairo_t* tracer, const Line& line, platform::Color plain) const;
    float ToPixels(int pangoUnits) const;

    StyledText styled_;
    GObjectHandle<PangoLayout> layout_;
    std::vector<Line> lines_;
    platform::Vec2 size_;
    platform::Rect ink_;
};

}  // namespace host
