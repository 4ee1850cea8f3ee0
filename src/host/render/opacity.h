#pragma once

#include "art/pictures.h"
#include "platform/geometry.h"

namespace host {

/// Where a picture hides what lies behind it.
struct Opacity {
    platform::Rect core;    ///< A large, fully opaque part, in shares of the picture's sides; may be empty.
    bool hardEdge = false;  ///< The paint reaches the picture's border, which shows steps when it is turned.
    platform::Rect ink{0, 0, 1, 1};  ///< Outside it, the picture changes no pixel; in shares too.

    static Opacity Of(const art::Image& image);
};

}  // namespace host
