/*
 * Fills the catalogue with the interface's pictures by calling the function of each group in turn.
 */
#include "art/interface/groups.h"

namespace art {

void AddInterface(Catalogue& catalogue) {
    AddInterfaceButtons(catalogue);
    AddInterfacePanels(catalogue);
    AddInterfaceBanners(catalogue);
    AddInterfaceMarks(catalogue);
    AddGesturePictures(catalogue);
    AddStrategyCard(catalogue);
    AddTrainerPictures(catalogue);
}

}  // namespace art
