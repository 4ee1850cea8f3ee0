#pragma once

#include "art/cards/card.h"

/// What lies behind or before the upper half of a court figure, in the figure's coordinates.
namespace art::cards {

void SteelRays(cairo_t* cr, Card card);
void GoldHalo(cairo_t* cr, Card card);
void EngravedSky(cairo_t* cr, Card card);
void Damask(cairo_t* cr, Card card);
void FullMoon(cairo_t* cr, Card card);
void Glade(cairo_t* cr, Card card);
void HalftoneScreen(cairo_t* cr, Card card);
/// The stars of a `SkyFigure`.
void Constellation(cairo_t* cr, Card card);

}  // namespace art::cards
