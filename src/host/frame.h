#pragma once

#include <array>

#include "platform/draw_list.h"

namespace host {

/// All that the window shows.
struct Frame {
    platform::PixelSize window;
    const platform::DrawList& game;     ///< Cut off at its own edges.
    const platform::DrawList& overlay;  ///< The host's views and notices, over the game.
    bool gameIsCovered = false;         ///< The overlay takes all input.

    /// Back to front.
    std::array<const platform::DrawList*, 2> Layers() const { return {&game, &overlay}; }
};

}  // namespace host
