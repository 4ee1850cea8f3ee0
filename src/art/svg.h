#pragma once

#include <cairo.h>

#include <string_view>

#include "art/canvas.h"

namespace art {

/// The text of an SVG file by its path below assets/, built into the program; empty if there is none.
std::string_view Asset(std::string_view name);

/// Paints an SVG of assets/ into `box`, fitted and centred. `styleSheet` is CSS of class rules, which lets
/// one drawing serve many themes. Only the part of SVG that the drawings use is understood: shapes, groups,
/// `use`, transforms, gradients, luminance masks and the fill and stroke properties. Anything else throws
/// std::invalid_argument rather than be drawn wrongly.
void DrawSvg(cairo_t* cr, std::string_view name, Box box, std::string_view styleSheet = {});
/// The same for the text of a drawing.
void DrawSvgText(cairo_t* cr, std::string_view source, Box box, std::string_view styleSheet = {});

}  // namespace art
