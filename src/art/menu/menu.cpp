/*
 * Fills the catalogue with the menu's pictures by passing it to one Add function after another,
 * family by family.
 */
#include "art/catalogue.h"
#include "art/menu/families.h"

namespace art {

void AddMenu(Catalogue& catalogue) {
    menu::AddLogos(catalogue);
    menu::AddPlayChip(catalogue);
    menu::AddBoards(catalogue);
    menu::AddRoundButtons(catalogue);
    menu::AddTiles(catalogue);
    menu::AddDecorations(catalogue);
    menu::AddBrands(catalogue);
    menu::AddHowToPlay(catalogue);
}

}  // namespace art
