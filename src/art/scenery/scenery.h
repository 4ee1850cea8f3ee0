#pragma once

#include "art/catalogue.h"

/// The table and what stands on it and round it, seen from above.
namespace art {

void AddFelts(Catalogue& catalogue);
void AddRuleLabels(Catalogue& catalogue);
void AddBetCircles(Catalogue& catalogue);

}  // namespace art
