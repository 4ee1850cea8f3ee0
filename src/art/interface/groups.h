#pragma once

#include "art/catalogue.h"

/// The groups of pictures that make up the interface, each in a file of its own.
namespace art {

void AddInterfaceButtons(Catalogue& catalogue);
void AddInterfacePanels(Catalogue& catalogue);
void AddInterfaceBanners(Catalogue& catalogue);
void AddInterfaceMarks(Catalogue& catalogue);
void AddGesturePictures(Catalogue& catalogue);
void AddStrategyCard(Catalogue& catalogue);
void AddTrainerPictures(Catalogue& catalogue);

}  // namespace art
