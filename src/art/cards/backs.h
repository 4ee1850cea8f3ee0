#pragma once

#include <span>

#include "art/canvas.h"

namespace art::cards {

struct Back {
    const char* name;
    /// Paints about the origin, over the whole of `kSheet`.
    void (*draw)(cairo_t*);
};

std::span<const Back> Backs();

}  // namespace art::cards
