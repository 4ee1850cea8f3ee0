#include "art/catalogue.h"

namespace art {

void AddInterface(Catalogue&) {}

}  // namespace art
