#include "art/catalogue.h"

namespace art {

void AddChips(Catalogue&) {}

}  // namespace art
