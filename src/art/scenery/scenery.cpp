#include "art/catalogue.h"

namespace art {

void AddScenery(Catalogue&) {}

}  // namespace art
