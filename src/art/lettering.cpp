/*
 * Turns text into outlines with Pango and adds them to the caller's Cairo path. Shape does the
 * slow work once at a fixed size, OutlineOf caches the result behind a lock, and Text scales and
 * centres a cached outline for each use. TextWidth applies the same limit on width, so measured
 * and drawn widths agree.
 */
#include "art/lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace art {
namespace {

/// Text is shaped at this size, large enough for rounding not to show, and scaled from there.
constexpr double kShapingSize = 256;

// The path and its ink bounds, both in units of kShapingSize.
struct Outline {
    std::vector<cairo_path_data_t> path;
    Box ink;
};

Outline Shape(PangoFontMap* fonts, std::string_view text, const Lettering& lettering) {
    PangoContext* context = pango_font_map_create_context(fonts);
    pango_context_set_language(context, pango_language_from_string(lettering.language));
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string(lettering.font);
    // An absolute size is in device units, not points, so the font map's resolution doesn't affect
    // it.
    pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    PangoAttrList* attributes = pango_attr_list_new();
    // Spacing grows with the letters: 1 at size 16 becomes 16 here.
    const double spacing = lettering.spacing / lettering.size * kShapingSize;
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(pango_units_from_double(spacing)));
    pango_attr_list_insert(attributes, pango_attr_font_features_new(lettering.features));
    pango_layout_set_attributes(layout, attributes);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    // The length is passed because a string_view need not end in a null.
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));

    // Without bounds, because Cairo leaves out letters that lie far off a surface.
    const Surface scratch(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Context cr(cairo_create(scratch.get()));
    pango_cairo_layout_path(cr.get(), layout);

    const PathCopy path(cairo_copy_path(cr.get()));
    // Copies the path elements, since the Cairo copy is freed when this function returns.
    Outline outline{{path->data, path->data + path->num_data}, PathBounds(cr.get())};

    pango_attr_list_unref(attributes);
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    return outline;
}

/// The texts in pictures are few and fixed, so each is shaped once, and all threads share one set of fonts.
Outline& OutlineOf(std::string_view text, const Lettering& lettering) {
    static std::mutex mutex;
    static std::map<std::string, Outline> outlines;
    // Held during shaping too, because the font map is shared. The returned reference stays valid
    // after unlocking: a std::map doesn't move its entries when others are added.
    const std::lock_guard lock(mutex);
    static PangoFontMap* const fonts = pango_cairo_font_map_new();

    // Everything that alters the shape must be in the key. Size and maxWidth stay out because Text
    // applies them afterwards, so one outline serves all sizes with the same relative spacing.
    const std::string key = std::string(text) + '\n' + lettering.font + '\n' + lettering.language +
                            lettering.features + std::to_string(lettering.spacing / lettering.size);
    const auto [entry, added] = outlines.try_emplace(key);
    if (added) entry->second = Shape(fonts, text, lettering);
    return entry->second;
}

}  // namespace

double TextWidth(std::string_view text, const Lettering& lettering) {
    const double width = OutlineOf(text, lettering).ink.width * lettering.size / kShapingSize;
    return lettering.maxWidth > 0 ? std::min(width, lettering.maxWidth) : width;
}

void Text(cairo_t* cr, std::string_view text, Point center, const Lettering& lettering) {
    Outline& outline = OutlineOf(text, lettering);
    // Blank text has no ink, and its zero width would be a divisor below.
    if (outline.ink.width <= 0) return;
    const Saved saved(cr, center);
    // Only the width is squeezed: ink 1000 wide at size 18 would be 70.3, and a limit of 36 makes
    // the horizontal scale 0.036 while the vertical stays 0.0703.
    cairo_scale(cr, TextWidth(text, lettering) / outline.ink.width, lettering.size / kShapingSize);
    cairo_translate(cr, -outline.ink.Center().x, -outline.ink.Center().y);
    const cairo_path_t path{CAIRO_STATUS_SUCCESS, outline.path.data(), static_cast<int>(outline.path.size())};
    // Cairo transforms the points as they are appended and doesn't save the path with the state,
    // so the letters remain after `saved` restores it.
    cairo_append_path(cr, &path);
}

}  // namespace art
