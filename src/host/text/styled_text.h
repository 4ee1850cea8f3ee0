#pragma once

#include <pango/pango.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/handle.h"
#include "platform/geometry.h"
#include "platform/rich_text.h"
#include "platform/style.h"

namespace host {

template <typename T>
using GObjectHandle = Handle<T, g_object_unref>;
using FontDescription = Handle<PangoFontDescription, pango_font_description_free>;

/// A text's largest letters are shaped at this size and scaled from there, so that texts of all sizes share
/// a few loaded fonts.
inline constexpr float kShapingSize = 64;

/// The typeface, with the Chinese or Japanese one that suits `language` behind it.
FontDescription DescribeFont(platform::Font font, bool bold, std::string_view language);

/// `text` with a replacement character for each byte that is not UTF-8.
std::string ValidUtf8(std::string_view text);

/// A text without its tags and with its ornaments swapped in, and the look of each of its bytes.
class StyledText {
public:
    StyledText(std::string_view text, float size, bool rich);

    void Fill(PangoLayout* layout) const;

    float LargestSize() const { return largest_; }
    /// The largest size in a line, or that of its line break if it is empty.
    float SizeOfLine(int firstByte, int length) const;
    bool HasColors() const;
    std::optional<platform::Color> ColorAt(int byte) const;

private:
    struct Ornament;
    struct Stretch {
        int begin;
        int end;
        platform::TextRun look;
        const Ornament* ornament;
    };

    static const Ornament* OrnamentFor(char mark);
    void AppendWithOrnaments(std::string_view text, const platform::TextRun& look);
    void Append(std::string_view text, const platform::TextRun& look, const Ornament* ornament = nullptr);
    void AddAttributes(PangoAttrList* list, const Stretch& stretch) const;

    std::string text_;
    std::vector<Stretch> stretches_;
    float plainSize_;
    float largest_ = 0;
};

}  // namespace host
