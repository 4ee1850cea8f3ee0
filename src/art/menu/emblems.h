#pragma once

#include "art/canvas.h"

/// The little scenes on the menu's tiles. Each is drawn about the origin and reaches about 34 units from it.
namespace art::menu::emblem {

void CountedCards(cairo_t* cr);
void ShoppingBag(cairo_t* cr);
void Trophy(cairo_t* cr);
void BarChart(cairo_t* cr);
void Podium(cairo_t* cr);
void Medal(cairo_t* cr);
void Gamepad(cairo_t* cr);
void Film(cairo_t* cr);
void ChipPiles(cairo_t* cr);
void Download(cairo_t* cr);
void Friends(cairo_t* cr);
void Chat(cairo_t* cr);
void Ticket(cairo_t* cr);
void CardTable(cairo_t* cr);
void CardFan(cairo_t* cr);
void Gift(cairo_t* cr);
void Shield(cairo_t* cr);

/// A small crown that stands on `foot`.
void Crown(cairo_t* cr, Point foot, double scale);

}  // namespace art::menu::emblem
