#pragma once

#include <cairo.h>

#include <string_view>

#include "art/canvas.h"

/// Letters as outlines, to be filled, stroked or clipped to like any other shape.
namespace art {

struct Lettering {
    const char* font = "Roboto Bold";  ///< A Pango font description without a size.
    double size = 16;                  ///< The height of an em.
    double spacing = 0;                ///< Extra room between letters.
    double maxWidth = 0;               ///< Wider text is narrowed to this; 0 for no limit.
    const char* language = "en";       ///< Picks the Chinese or the Japanese form of a character.
    const char* features = "";         ///< OpenType features: "lnum" gives Vollkorn figures of one height.
};

/// Adds `text` to the current path, with the middle of its ink at `center`.
void Text(cairo_t* cr, std::string_view text, Point center, const Lettering& lettering);

/// The width of the ink of `text`.
double TextWidth(std::string_view text, const Lettering& lettering);

}  // namespace art
