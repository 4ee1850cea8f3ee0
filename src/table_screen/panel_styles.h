#pragma once

#include <array>

#include "platform/style.h"
#include "table/controls/drawer.h"
#include "table/controls/navigation.h"

namespace table_screen {

/// The looks of the drawer, and of all that can lie over the table, in the theme's family.
struct PanelStyles {
    using Style = platform::Style;

    PanelStyles(platform::Resources& resources, const services::TableTheme& theme);

    const Style& DrawerItem(table::DrawerItem item) const { return drawerItems[static_cast<int>(item)]; }

    Style drawer;
    Style circleBevel;
    Style drawerShadow;
    Style drawerBackground;
    std::array<Style, table::kDrawerItemCount> drawerItems;

    Style board;
    Style ok;
    Style close;
    Style restart;
    Style sponsor;
    Style spark;

    Style settingsImages;
    Style checkBox;
    Style tick;

    std::array<Style, table::kTutorialPages> gestures;
    Style laurelWreath;

    Style statsBox;
    Style whiteDot;
    Style questionBox;
};

}  // namespace table_screen
