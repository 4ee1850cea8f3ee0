#pragma once

#include "art/catalogue.h"

/// The families of the menu's pictures, each in a file of its own.
namespace art::menu {

void AddLogos(Catalogue& catalogue);
void AddPlayChip(Catalogue& catalogue);
void AddBoards(Catalogue& catalogue);
void AddRoundButtons(Catalogue& catalogue);
void AddTiles(Catalogue& catalogue);
void AddDecorations(Catalogue& catalogue);
void AddBrands(Catalogue& catalogue);
void AddHowToPlay(Catalogue& catalogue);

}  // namespace art::menu
