#include "art/scenery/scenery.h"

namespace art {

void AddScenery(Catalogue& catalogue) {
    AddFelts(catalogue);
    AddRuleLabels(catalogue);
    AddBetCircles(catalogue);
}

}  // namespace art
