#pragma once

#include <string_view>

#include "platform/style.h"

namespace platform {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    /// The height of `text` as it would be drawn in a rectangle `width` pixels wide.
    virtual float TextHeight(std::string_view text, const TextStyle& style, float width,
                             std::string_view language) = 0;
};

}  // namespace platform
