#include "art/catalogue.h"

namespace art {

void AddMenu(Catalogue&) {}

}  // namespace art
