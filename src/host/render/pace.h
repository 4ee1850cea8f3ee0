#pragma once

namespace host {

/// What the renderer puts first.
enum class Pace {
    Live,   ///< Smooth frames: it paints ahead, and shows what it has until something sharper is ready.
    Still,  ///< Single pictures: it paints only what is drawn, and waits for the sharpest.
};

}  // namespace host
