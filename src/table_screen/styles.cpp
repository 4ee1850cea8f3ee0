/*
 * Looks up the table's pictures by name and keeps them as styles, choosing between variants by the
 * deck's theme and chip set. The choice is made in the constructor, so a theme or chip set picked
 * later needs a newly built Styles to show.
 */
#include "table_screen/styles.h"

namespace table_screen {

// `panels` is built before the body runs, from the same resources and theme. `label` is not
// assigned here and keeps the default look of Style.
Styles::Styles(table::Deck& deck) : panels(deck.engine.resources, deck.theme) {
    platform::Resources& resources = deck.engine.resources;
    const services::TableTheme& theme = deck.theme;
    const auto of = [&](std::string_view name) { return Style::Of(resources, name); };
    // The Onyx table has no colours but black.
    const auto byResult = [&](const std::string& stem, std::string_view onyx) {
        if (theme.id == services::ThemeId::Onyx) return ResultStyles{of(onyx), of(onyx), of(onyx)};
        // The order follows the members of ResultStyles: "banner" gives bannerGreen for won,
        // bannerBlue for pushed and bannerRed for lost, where Onyx gets bannerBlack for all three.
        return ResultStyles{of(stem + "Green"), of(stem + "Blue"), of(stem + "Red")};
    };

    white = of("white");
    whiteGradient = of("whiteGradient");
    glow = of("glowSmall");
    button = Style::OfButton(resources, "buttonWhite");
    buttonGloss = of("buttonGloss");
    dealBezel = of(theme.Pick("dealBezel", "dealBezelBlack"));
    yes = Style::OfButton(resources, "yesColor");
    no = Style::OfButton(resources, "noColor");
    earnChips = Style::OfButton(resources, theme.Pick("earnChipsWood", "earnChipsBlack"));

    hit = of("hit");
    swipe = of("swipe");
    betting = of("betting");
    swingRetrieve = of("swingRetrieve");
    hand = of("hand");

    for (const table::Money value : services::kChipDenominations) {
        rackChips[value] = of(deck.chipSet.RackPicture(value));
    }
    holdRing = of("whiteCircle");

    topUnit = of(theme.Pick("topUnit", "topUnitBlack"));
    topLabel = of(theme.Pick("Top", "TopBlack"));
    plus = of("plus");
    cards = of("cards");
    hiLo = of("hiLo");
    strategyCard = of("strategyCard");

    total = of(theme.cardTotalBackground);
    softTotal = of(theme.cardTotalBackgroundStretch);
    resultTotals = byResult("cardTotal", theme.cardTotalBackground);
    banners = byResult("banner", "bannerBlack");
    halfBanners = byResult("bannerHalf", "bannerHalfBlack");
    ribbon = of(theme.id == services::ThemeId::Onyx ? "bannerBlack" : "bannerRed");
    prize = of(deck.chipSet.prize);
}

}  // namespace table_screen
