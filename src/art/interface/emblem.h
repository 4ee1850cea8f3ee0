#pragma once

#include <string_view>

#include "art/interface/materials.h"

namespace art {

/// Paints whatever `shape` paints as a raised metal inlay with a shadow. Only the shape's opacity counts;
/// `box` is where it lies, and gives the fall of the light and the depth.
void DrawInlay(cairo_t* cr, Box box, const Metal& metal, const std::function<void(cairo_t*)>& shape);

/// An inlay in the shape of a square SVG silhouette of assets/, such as "interface/tick.svg".
void DrawEmblem(cairo_t* cr, std::string_view svg, Point center, double size, const Metal& metal);

}  // namespace art
