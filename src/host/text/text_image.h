#pragma once

#include "art/pictures.h"
#include "host/text/text_block.h"

namespace host {

/// How a block is turned into pixels.
struct TextLook {
    float scale = 1;
    platform::Color plain;
    bool shadow = false;
};

/// How many pixels the shadow, and the smoothing of the edges, reach beyond the ink.
int TextMargin(const TextBlock& block, float scale);

/// The pixels of the block within `area`, whose sides are whole numbers.
art::Image PaintText(const TextBlock& block, const TextLook& look, const platform::Rect& area);

}  // namespace host
