#pragma once

#include <string>
#include <vector>

#include "host/frame.h"
#include "host/text/typesetter.h"

namespace gallery {

/// One sentence for each text that leaves the screen, is too small to read, or overlaps another.
std::vector<std::string> FindFlawedTexts(const host::Frame& frame, host::Typesetter& typesetter);

}  // namespace gallery
