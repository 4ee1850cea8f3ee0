#pragma once

#include "art/cards/card.h"

/// What the faces are printed on. Each paints the whole clip.
namespace art::cards {

void WhitePaper(cairo_t* cr, Card card);

}  // namespace art::cards
