#pragma once

#include <span>
#include <string>

#include "art/pictures.h"

namespace gallery {

struct Photograph {
    std::string shot;
    std::string caption;
    art::Image image;
};

/// As many as there are languages.
inline constexpr int kPhotographsOnSheet = 8;

/// Photographs of one size, made as small as it takes to set them side by side on a sheet `width` across.
art::Image ContactSheet(std::span<Photograph> photographs, int width);

}  // namespace gallery
