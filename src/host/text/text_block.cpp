/*
 * Shapes and breaks a text once, then paints it at any zoom. The layout must be filled and its
 * width set before `StackLines` reads the lines, and `AlignLines` comes last because it needs the
 * widest of them. Pango works at `kShapingSize` throughout; `ToPixels` and the zoom in `Paint`
 * lead back to the real size. The lines point into the layout, so it must not change after the
 * constructor.
 */
#include "host/text/text_block.h"

#include <algorithm>

#include "art/canvas.h"

namespace host {
namespace {

using platform::Color;
using platform::Rect;

// Lines are spaced by the size of their letters alone, in ems, so that a fallback font does not move them.
constexpr float kLeading = 1.17f;
constexpr float kIdeographLeading = 1.24f;
constexpr float kBaselineBelowMiddle = 0.355f;

// Times PANGO_SCALE, 1024, this is about 1.02e9, which still fits an int.
constexpr float kWidestWrap = 1e6f;

}  // namespace

TextBlock::TextBlock(PangoContext* context, const Wording& wording)
    : styled_(wording.text, wording.size, wording.rich), layout_(pango_layout_new(context)) {
    PangoLayout* layout = layout_.get();
    pango_layout_set_font_description(layout,
                                      DescribeFont(wording.font, wording.bold, wording.language).get());
    styled_.Fill(layout);
    if (wording.wrapWidth > 0) {
        // The width is turned into shaping units: 100 pixels at an em of 16 become 400.
        const float width = std::min(wording.wrapWidth / Em() * kShapingSize, kWidestWrap);
        pango_layout_set_width(layout, pango_units_from_double(width));
        // Without splitting, a word wider than the limit sticks out and makes the block too wide,
        // which `Typesetter` sees and answers by shrinking.
        pango_layout_set_wrap(layout, wording.splitsWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    }
    StackLines(wording.language == "zh" || wording.language == "ja" ? kIdeographLeading : kLeading);
    AlignLines(wording.across);
}

void TextBlock::StackLines(float leading) {
    for (GSList* each = pango_layout_get_lines_readonly(layout_.get()); each; each = each->next) {
        auto* letters = static_cast<PangoLayoutLine*>(each->data);
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(letters, &ink, &logical);
        const float em = styled_.SizeOfLine(letters->start_index, letters->length);
        // At an em of 16 and a leading of 1.17 the line is 18.72 high and its baseline lies 16 *
        // (0.585 + 0.355) = 15.04 below its top. The logical height that Pango reports is not
        // used.
        lines_.push_back({letters,
                          {0, size_.y + em * (leading / 2 + kBaselineBelowMiddle)},
                          ToPixels(logical.width),
                          {ToPixels(ink.x), ToPixels(ink.y), ToPixels(ink.width), ToPixels(ink.height)}});
        size_ = {std::max(size_.x, lines_.back().width), size_.y + em * leading};
    }
}

void TextBlock::AlignLines(float across) {
    for (Line& line : lines_) {
        // The block is as wide as its widest line, so `across` shares out what a line lacks: 60 of
        // 100 at 0.5 starts at 20.
        line.start.x = (size_.x - line.width) * across;
        ink_ = Union(ink_, line.ink.Moved(line.start));
    }
}

void TextBlock::Paint(cairo_t* cr, float scale, Color plain) const {
    // Outlines are traced at the shaping size and filled as paths: Cairo would put glyphs on whole pixels,
    // which spaces small text unevenly, and keep a set of bitmaps for every zoom.
    const art::Surface unbounded(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    // This context is never scaled, so outlines come out in shaping units whatever the zoom of
    // `cr`.
    const art::Context tracer(cairo_create(unbounded.get()));
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);

    for (const Line& line : lines_) {
        // Only the baseline is rounded, to keep the feet of the letters sharp; x keeps its
        // fraction.
        const float baseline = std::round(line.start.y * scale);
        if (baseline + line.ink.Bottom() * scale < top || baseline + line.ink.y * scale > bottom) continue;
        const art::Saved saved(cr, {line.start.x * scale, baseline});
        const double zoom = scale * Em() / kShapingSize;
        cairo_scale(cr, zoom, zoom);
        PaintLine(cr, tracer.get(), line, plain);
    }
}

void TextBlock::PaintLine(cairo_t* cr, cairo_t* tracer, const Line& line, Color plain) const {
    int x = 0;
    for (GSList* each = line.letters->runs; each; each = each->next) {
        const auto* run = static_cast<PangoGlyphItem*>(each->data);
        cairo_new_path(tracer);
        // `x` adds up the widths of the runs before this one. A positive offset in Pango points up
        // while Cairo's y grows downwards, hence the minus; the rise of ornaments arrives this
        // way.
        cairo_move_to(tracer, pango_units_to_double(x), -pango_units_to_double(run->y_offset));
        pango_cairo_glyph_string_path(tracer, run->item->analysis.font, run->glyphs);
        const Handle<cairo_path_t, cairo_path_destroy> outline(cairo_copy_path(tracer));

        // The first byte speaks for the whole run, since `AddAttributes` makes coloured stretches
        // runs of their own.
        const Color color = styled_.ColorAt(run->item->offset).value_or(plain);
        cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
        cairo_append_path(cr, outline.get());
        cairo_fill(cr);
        x += pango_glyph_string_get_width(run->glyphs);
    }
}

float TextBlock::ToPixels(int pangoUnits) const {
    return static_cast<float>(pangoUnits) / PANGO_SCALE * Em() / kShapingSize;
}

}  // namespace host
