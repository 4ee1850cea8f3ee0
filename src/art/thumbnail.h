#pragma once

#include <string>

#include "art/catalogue.h"

/// The tiles of the theme shop, which all wear the same frame.
namespace art {

inline constexpr Box kThumbnail{0, 0, 300, 300};
inline constexpr double kThumbnailCorner = 22;

/// Adds "ThemeThumbnails/theme" + `name`: what `paint` paints over `kThumbnail`, with rounded corners and a
/// gold rim.
void AddThumbnail(Catalogue& catalogue, const std::string& name, Painter paint);

/// Covers a tile with cloth under a lamp, for things to lie on.
void ThumbnailCloth(cairo_t* cr, Ink cloth);

}  // namespace art
