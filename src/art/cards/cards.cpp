#include "art/catalogue.h"

namespace art {

void AddCards(Catalogue&) {}

}  // namespace art
