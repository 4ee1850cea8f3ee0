/*
 * Loads the styles of the drawer and the panels once, when the object is built, so that drawing
 * only has to refer to them. Where a look exists in two families, the theme picks between the wood
 * and the black name; the rest is shared by all themes.
 */
#include "table_screen/panel_styles.h"

namespace table_screen {

PanelStyles::PanelStyles(platform::Resources& resources, const services::TableTheme& theme) {
    const auto of = [&](std::string_view name) { return Style::Of(resources, name); };
    // For things that are pressed, always with a name for each family; `of` takes a single name
    // and makes a plain style.
    const auto button = [&](std::string_view wood, std::string_view black) {
        return Style::OfButton(resources, theme.Pick(wood, black));
    };

    drawer = of(theme.Pick("drawer", "drawerBlack"));
    circleBevel = of("circleBevel");
    drawerShadow = of("drawerShadow");
    drawerBackground = of(theme.Pick("drawerBackground", "drawerBackgroundBlack"));
    // The order must be that of table::DrawerItem, because DrawerItem() uses the item's number as
    // the index. A swapped pair would compile and show the wrong pictures.
    drawerItems = {button("strategy", "strategyBlack"),
                   button("gestureHelp", "gestureHelpBlack"),
                   button("settingsButton", "settingsButtonBlack"),
                   button("rulesWood", "rulesBlack"),
                   button("earnChipsWood", "earnChipsBlack"),
                   button("privacyButton", "privacyButtonBlack"),
                   button("exitButton", "exitButtonBlack")};

    board = of(theme.Pick("gestureInstruction", "gestureInstructionBlack"));
    ok = button("yesWood", "yesBlack");
    close = button("noWood", "noBlack");
    restart = button("restartWood", "restartBlack");
    sponsor = button("sponsorWood", "sponsorBlack");
    spark = of("spark");

    settingsImages = of("settingsImages");
    checkBox = of("checkBox");
    tick = of("toggleTick1");

    // Sized by kTutorialPages: a page added there without a name here would be left with a default
    // style.
    gestures = {of("GestureHelp/gestureAllIn"), of("GestureHelp/gestureHit"), of("GestureHelp/gestureStand"),
                of("GestureHelp/gestureBonus"), of("GestureHelp/gestureCloseGesture")};
    laurelWreath = of("laurelWreath");

    statsBox = of("statsBox");
    whiteDot = of("whiteDot");
    questionBox = of("insuranceBox");
}

}  // namespace table_screen
