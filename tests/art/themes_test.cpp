/*
 * Loads the pictures named in the tables of themes, card designs and chip sets, then asks the art
 * catalogue for each name that the resources recorded. A misspelt name in a table thus fails here.
 */
#include "services/themes.h"

#include <gtest/gtest.h>

#include "art/pictures.h"
#include "services/cards.h"

namespace services {
namespace {

// That each picture of the catalogue paints something is tested with the catalogue.
TEST(Themes, EveryNameInTheThemeTablesIsAPicture) {
    platform::Resources resources;
    resources.Load(kChristmasBetCircle);
    for (const TableTheme& theme : kTableThemes) {
        for (const auto name : {theme.cardTotalBackground, theme.cardTotalBackgroundStretch, theme.levelBadge,
                                theme.rug, theme.cardBack, theme.felt, theme.betCircle}) {
            resources.Load(name);
        }
    }
    for (const CardDesign& design : kCardDesigns) {
        // Built only for its effect: constructing the faces loads the design's cards.
        const CardFaces faces(resources, design.folder);
        resources.Load(design.back);
    }
    for (const ChipSet& set : kChipSets) {
        resources.Load(set.prize);
        for (const Money value : kChipDenominations) {
            resources.Load(set.FeltPicture(value));
            resources.Load(set.RackPicture(value));
        }
    }

    const std::vector<std::string> names = resources.TakeChanges().loaded;
    // Guards the loop below, which would pass on an empty list. The card faces alone reach this
    // number, and the other pictures must exceed it.
    EXPECT_GT(names.size(), kCardDesigns.size() * kCardsInDeck);
    for (const std::string& name : names) EXPECT_NE(art::FindPicture(name), nullptr) << name;
}

}  // namespace
}  // namespace services
