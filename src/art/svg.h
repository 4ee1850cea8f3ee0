#pragma once

#include <cairo.h>

#include <string_view>

#include "art/canvas.h"

namespace art {

/// The text of an SVG file by its path below assets/, built into the program; empty if there is none.
std::string_view Asset(std::string_view name);

/// Paints an SVG of assets/ into `box`. `styleSheet` is CSS, which lets one drawing serve many themes.
void DrawSvg(cairo_t* cr, std::string_view name, Box box, std::string_view styleSheet = {});

}  // namespace art
