#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "host/frame.h"
#include "host/text/typesetter.h"

namespace drive {

using Json = nlohmann::ordered_json;

// What a frame holds, in drawing order and in the window's pixels.
Json DescribeTexts(const host::Frame& frame, host::Typesetter& typesetter);
/// Only those that can be pressed: under an open view, the game's cannot.
Json DescribeButtons(const host::Frame& frame);
Json DescribeSprites(const host::Frame& frame);

/// Adds the names that give no picture, and the characters that have no glyph.
void FindMissing(const host::Frame& frame, const platform::Resources::Changes& changes,
                 host::Typesetter& typesetter, std::set<std::string>& missing);

}  // namespace drive
