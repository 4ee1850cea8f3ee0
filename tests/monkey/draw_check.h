#pragma once

#include "platform/draw_list.h"

namespace monkey {

/// Throws a `Fault` if a place, a size or a colour is infinite or not a number.
void CheckDraws(const platform::DrawList& list);

}  // namespace monkey
