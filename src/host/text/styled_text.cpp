/*
 * Turns a text, with or without tags, into one UTF-8 buffer and a list of stretches, each a range
 * of bytes with a single look. Stretches are appended in order and without gaps, and the lookups
 * by byte rely on that. `Fill` passes both to a Pango layout, with sizes relative to the largest,
 * which is shaped at `kShapingSize`; whoever uses the layout scales it back by `LargestSize`. Real
 * colours stay out of the layout and are asked for by byte.
 */
#include "host/text/styled_text.h"

#include <algorithm>

namespace host {

using platform::Font;
using platform::TextRun;

/// A symbol that stands for a character of a rich text. Lengths are shares of an em.
struct StyledText::Ornament {
    char mark;
    const char* symbol;
    const char* family;  ///< Null for the text's own.
    float size;
    float rise;
};

namespace {

constexpr float kLargestSize = 2000;

// A NaN fails the comparison and becomes 1 as well, and infinity is cut to 2000, so the result can
// be divided by.
float UsableSize(float size) {
    return size >= 1 ? std::min(size, kLargestSize) : 1;
}

}  // namespace

FontDescription DescribeFont(Font font, bool bold, std::string_view language) {
    std::string families = font == Font::Serif       ? "Vollkorn,Roboto,Noto Serif CJK "
                           : font == Font::Condensed ? "Roboto Condensed,Vollkorn,Noto Sans CJK "
                                                     : "Roboto,Vollkorn,Noto Sans CJK ";
    // The list chosen above ends in an unfinished CJK family name, which this completes. Any
    // language but "ja" gets the SC one.
    families += language == "ja" ? "JP" : "SC";
    FontDescription description(pango_font_description_new());
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_weight(description.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description.get(), kShapingSize * PANGO_SCALE);
    return description;
}

std::string ValidUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which must not reach GLib.
    if (text.empty()) return {};
    return Handle<char, g_free>(g_utf8_make_valid(text.data(), std::ssize(text))).get();
}

StyledText::StyledText(std::string_view text, float size, bool rich) : plainSize_(UsableSize(size)) {
    const std::string valid = ValidUtf8(text);
    if (rich) {
        for (const TextRun& run : platform::ParseRichText(valid)) AppendWithOrnaments(run.text, run);
    } else {
        Append(valid, {});
    }
    // An empty text adds no stretch and would leave `largest_` at 0, by which `TextBlock` divides.
    if (stretches_.empty()) largest_ = plainSize_;
}

const StyledText::Ornament* StyledText::OrnamentFor(char mark) {
    static constexpr Ornament kOrnaments[] = {
        {'{', "◆", "Vollkorn", 0.55f, 0.17f},
        {'^', "♠", "Noto Sans CJK SC", 0.8f, 0.05f},
        {'~', "▶", "Vollkorn", 0.7f, 0.09f},
        {'*', "₺", nullptr, 1, 0},
    };
    const auto* found = std::ranges::find(kOrnaments, mark, &Ornament::mark);
    return found == std::end(kOrnaments) ? nullptr : found;
}

void StyledText::AppendWithOrnaments(std::string_view text, const TextRun& look) {
    std::size_t start = 0;
    // Going byte by byte is sound, as the marks are ASCII and no byte of a longer UTF-8 character
    // is below 0x80. "a*b" becomes the stretches 0 to 1, 1 to 4 for the three bytes of the symbol,
    // and 4 to 5.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Ornament* ornament = OrnamentFor(text[i]);
        if (!ornament) continue;
        Append(text.substr(start, i - start), look);
        Append(ornament->symbol, look, ornament);
        start = i + 1;
    }
    Append(text.substr(start), look);
}

void StyledText::Append(std::string_view text, const TextRun& look, const Ornament* ornament) {
    if (text.empty()) return;
    const int begin = static_cast<int>(text_.size());
    const float size = UsableSize(look.size.value_or(plainSize_));
    text_ += text;
    // The look is kept without its text, which now lies in `text_`, and with its size already
    // settled and limited.
    stretches_.push_back(
        {begin, static_cast<int>(text_.size()), {{}, look.bold, look.italic, look.color, size}, ornament});
    largest_ = std::max(largest_, size);
}

void StyledText::Fill(PangoLayout* layout) const {
    const Handle<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    // An attribute without a range covers the whole text.
    pango_attr_list_insert(list.get(), pango_attr_font_features_new("lnum"));
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
    for (const Stretch& stretch : stretches_) AddAttributes(list.get(), stretch);
    pango_layout_set_text(layout, text_.data(), static_cast<int>(text_.size()));
    pango_layout_set_attributes(layout, list.get());
}

void StyledText::AddAttributes(PangoAttrList* list, const Stretch& stretch) const {
    // The list takes ownership of the attribute, so nothing is freed here.
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = stretch.begin;
        attribute->end_index = stretch.end;
        pango_attr_list_insert(list, attribute);
    };
    const Ornament* ornament = stretch.ornament;
    // With a largest size of 32, a stretch of 16 gets an em of 32 units, half of `kShapingSize`,
    // and an ornament of 0.8 in it gets 26. Tiny letters beside huge ones would round to 0, hence
    // the minimum of 1.
    const float em = stretch.look.size.value_or(plainSize_) / largest_ * kShapingSize;
    const int size = std::max(platform::RoundToInt(ornament ? em * ornament->size : em), 1);
    add(pango_attr_size_new_absolute(size * PANGO_SCALE));
    if (stretch.look.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (stretch.look.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    // Only to make the stretch a run of its own: the painter asks `ColorAt`, which knows the alpha too.
    if (stretch.look.color) add(pango_attr_foreground_new(static_cast<guint16>(stretch.begin), 0, 0));
    // A symbol in the text's own family keeps the weight and baseline of its surroundings. For the
    // others the normal weight is inserted after the bold one, since the later of two attributes
    // on the same range wins.
    if (ornament && ornament->family) {
        add(pango_attr_family_new(ornament->family));
        add(pango_attr_weight_new(PANGO_WEIGHT_NORMAL));
        add(pango_attr_rise_new(pango_units_from_double(em * ornament->rise)));
    }
}

float StyledText::SizeOfLine(int firstByte, int length) const {
    float size = 0;
    for (const Stretch& stretch : stretches_) {
        // An empty line counts as one byte long, so that it meets the stretch holding its line
        // break. After a final line break there is no byte left, and the plain size is used.
        if (stretch.end > firstByte && stretch.begin < firstByte + std::max(length, 1)) {
            size = std::max(size, stretch.look.size.value_or(plainSize_));
        }
    }
    return size > 0 ? size : plainSize_;
}

bool StyledText::HasColors() const {
    return std::ranges::any_of(stretches_, [](const Stretch& each) { return each.look.color.has_value(); });
}

std::optional<platform::Color> StyledText::ColorAt(int byte) const {
    // The first stretch that ends after `byte` contains it, as there are no gaps: with ends 1, 4
    // and 5, byte 4 is in the third.
    const auto found = std::ranges::upper_bound(stretches_, byte, {}, &Stretch::end);
    return found == stretches_.end() ? std::nullopt : found->look.color;
}

}  // namespace host
