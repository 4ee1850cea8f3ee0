#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace platform {

/// A stretch of text with one look. What is not set comes from the style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<float> size;

    bool operator==(const TextRun&) const = default;
};

/// Splits a text at its tags: <b>, <i>, <color=lime>, <color=#rrggbb[aa]> and <size=12.5>. A tag left open
/// lasts to the end, a closing tag without its opening is dropped, and anything else is plain text.
std::vector<TextRun> ParseRichText(std::string_view text);

std::string WithoutTags(std::string_view text);

/// A size as a size tag takes it: "13.5", "18".
std::string SizeValue(double size);
/// `text` in a size tag.
std::string SizeTag(double size, std::string_view text);

}  // namespace platform
