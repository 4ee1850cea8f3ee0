/*
 * Fills the catalogue with the scenery, group by group, and adapts painters that work about the
 * centre.
 */
#include "art/scenery/scenery.h"

namespace art {

void AddCentered(Catalogue& catalogue, const std::string& name, Size size, Painter paint) {
    catalogue.Add(name, size, [size, paint = std::move(paint)](cairo_t* cr) {
        // For a size of 520 by 104 the painter's origin becomes (260, 52).
        const Saved centered(cr, {size.width / 2, size.height / 2});
        paint(cr);
    });
}

void AddScenery(Catalogue& catalogue) {
    AddFelts(catalogue);
    AddRuleLabels(catalogue);
    AddBetCircles(catalogue);
    AddRugs(catalogue);
    AddFurniture(catalogue);
    AddLevelBadges(catalogue);
    AddEffects(catalogue);
    AddTableThumbnails(catalogue);
}

}  // namespace art
