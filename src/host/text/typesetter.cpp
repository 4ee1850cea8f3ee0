/*
 * Finds the layout and the scale at which a text fits its room, and keeps the shaped blocks for
 * reuse. `Place` and `TextHeight` both go through `Fit`, which may ask `Shape` for several
 * wordings before one fits. The fonts load on another thread, and the first call that needs a
 * Pango context waits for them. Nothing locks the caches, so calls must not overlap.
 */
#include "host/text/typesetter.h"

#include <algorithm>

namespace host {
namespace {

using platform::TextStyle;
using platform::Vec2;

// Two generations are kept, so up to 512 blocks are held.
constexpr std::size_t kBlocksInGeneration = 256;

// A wrapped text that is too large is tried smaller and smaller, since its lines then break elsewhere.
constexpr float kShrinkStep = 0.95f;
// Eighteen steps of 0.95 lead to 0.397, so a text is laid out 19 times at most.
constexpr float kSmallestRewrap = 0.4f;

/// A side of a rectangle limits a text only if it is longer than this.
constexpr float kNoLimit = 1;

GObjectHandle<PangoContext> NewContext(PangoFontMap* fonts, const std::string& language) {
    GObjectHandle<PangoContext> context(pango_font_map_create_context(fonts));
    // Without hinting and rounding, one layout is right at every zoom.
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
    return context;
}

GObjectHandle<PangoFontMap> LoadFonts() {
    GObjectHandle<PangoFontMap> fonts(pango_cairo_font_map_new());
    // The block is thrown away; shaping a normal and a bold word makes the font map do its slow
    // first work on this thread.
    const TextBlock warmUp(NewContext(fonts.get(), "en").get(), {.text = "Aa <b>Aa</b>", .language = "en"});
    return fonts;
}

/// The scale, 1 at most, at which `size` fits into `room`.
float ScaleToFit(Vec2 size, Vec2 room, platform::Fit fit) {
    float scale = 1;
    if (fit != platform::Fit::Overflow && room.x > kNoLimit && size.x > room.x) scale = room.x / size.x;
    // The height is judged after the width has had its say: 200 by 100 in a room of 100 by 40
    // gives 0.5, then, as 50 is still too high, 0.4.
    if (fit == platform::Fit::Box && room.y > kNoLimit && size.y * scale > room.y) scale = room.y / size.y;
    return scale;
}

}  // namespace

Typesetter::Typesetter() : loading_(std::async(std::launch::async, LoadFonts)) {}

PlacedText Typesetter::Place(const platform::TextDraw& draw, std::string_view language) {
    const platform::Rect& rect = draw.rect;
    PlacedText placed = Fit(draw.text, draw.style, {rect.width, rect.height}, language);
    const Vec2 spare = Vec2{rect.width, rect.height} - placed.block->Size() * placed.scale;
    // A text with a caret that is too wide is set flush right, so that its end stays in view and
    // its beginning sticks out.
    const float across = draw.caret && spare.x < 0 ? 1 : AcrossOf(draw.style.alignment);
    placed.origin = {rect.x + spare.x * across, rect.y + spare.y * DownOf(draw.style.alignment)};
    return placed;
}

float Typesetter::TextHeight(std::string_view text, const TextStyle& style, float width,
                             std::string_view language) {
    // A height of 0 is below `kNoLimit`, so only the width can shrink the text.
    const PlacedText placed = Fit(text, style, {width, 0}, language);
    return placed.block->Size().y * placed.scale;
}

PlacedText Typesetter::Fit(std::string_view text, const TextStyle& style, Vec2 room,
                           std::string_view language) {
    const bool wraps = style.wordWrap && room.x > kNoLimit;
    Wording wording{.text = std::string(text),
                    .language = std::string(language),
                    .font = style.font,
                    .size = std::isfinite(style.size) ? style.size : 1,
                    .bold = style.bold,
                    .rich = style.rich,
                    .across = AcrossOf(style.alignment),
                    .splitsWords = style.fit == platform::Fit::Overflow};
    for (float scale = 1;; scale *= kShrinkStep) {
        // Lines may be longer before shrinking: a room of 100 allows 105 at 0.95. Rounding down
        // keeps them within the room once scaled.
        wording.wrapWidth = wraps ? std::floor(room.x / scale) : 0;
        auto block = Shape(wording);
        const float fitting = ScaleToFit(block->Size(), room, style.fit);
        // Without wrapping the breaks do not depend on the scale, so one layout is enough.
        // Otherwise the search ends when the block fits at the scale it was wrapped for, or below
        // the limit, where `fitting` alone shrinks it further.
        if (!wraps || fitting >= scale || scale < kSmallestRewrap) {
            return {std::move(block), {}, std::min(scale, fitting)};
        }
    }
}

std::shared_ptr<const TextBlock> Typesetter::Shape(const Wording& wording) {
    if (const auto found = recent_.find(wording); found != recent_.end()) return found->second;
    const auto old = older_.find(wording);
    auto block = old != older_.end() ? old->second
                                     : std::make_shared<const TextBlock>(Context(wording.language), wording);
    // A full generation becomes the older one, and the blocks of the former older one that were
    // not used since are dropped. `block` must have been copied by now, as `old` points into the
    // map that is replaced.
    if (recent_.size() >= kBlocksInGeneration) older_ = std::exchange(recent_, {});
    recent_.emplace(wording, block);
    return block;
}

PangoContext* Typesetter::Context(const std::string& language) {
    // A future gives its result only once, so the font map is kept.
    if (!fonts_) fonts_ = loading_.get();
    GObjectHandle<PangoContext>& context = contexts_[language];
    if (!context) context = NewContext(fonts_.get(), language);
    return context.get();
}

std::vector<std::string> Typesetter::MissingCharacters(std::string_view text) {
    std::vector<std::string> missing;
    // ASCII is taken as present, which also spares such texts the wait for the fonts.
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) return missing;
    const std::string valid = ValidUtf8(text);
    // Stepping by character needs valid UTF-8, hence the copy. A character missing twice is listed
    // twice.
    for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (!HasGlyph(character)) missing.emplace_back(at, g_utf8_next_char(at) - at);
    }
    return missing;
}

bool Typesetter::HasGlyph(gunichar character) {
    if (const auto known = hasGlyph_.find(character); known != hasGlyph_.end()) return known->second;
    const auto isIn = [&](const char* family) {
        const FontDescription description(pango_font_description_from_string(family));
        const GObjectHandle<PangoFont> font(pango_context_load_font(Context("en"), description.get()));
        return font && pango_font_has_char(font.get(), character);
    };
    // Spaces and control characters need no glyph and count as present. The answer is remembered,
    // because loading fonts to ask is slow.
    return hasGlyph_[character] = !g_unichar_isgraph(character) || isIn("Roboto 10") || isIn("Vollkorn 10") ||
                                  isIn("Noto Sans CJK SC 10");
}

}  // namespace host
