#pragma once

#include <map>

#include "platform/style.h"
#include "table/deck.h"
#include "table_screen/panel_styles.h"

namespace table_screen {

using platform::Style;

/// One look for each way that a hand can end.
struct ResultStyles {
    Style won;
    Style pushed;
    Style lost;

    const Style& For(table::Result result) const {
        return result == table::Result::Won ? won : result == table::Result::Pushed ? pushed : lost;
    }
};

/// The looks of the table's theme, loaded once. Whoever draws with one gives it its size.
struct Styles {
    explicit Styles(table::Deck& deck);

    Style label;  ///< Plain text; as a button, invisible.
    Style white;
    Style whiteGradient;
    Style glow;
    Style button;
    Style buttonGloss;
    Style dealBezel;
    Style yes;
    Style no;
    Style earnChips;

    // The pictures of the hints.
    Style hit;
    Style swipe;
    Style betting;
    Style swingRetrieve;
    Style hand;

    std::map<table::Money, Style> rackChips;
    Style holdRing;

    Style topUnit;
    Style topLabel;
    Style plus;
    Style cards;
    Style hiLo;
    Style strategyCard;

    Style total;
    Style softTotal;
    ResultStyles resultTotals;
    ResultStyles banners;
    ResultStyles halfBanners;
    Style ribbon;  ///< Behind the amount of a bonus.
    Style prize;

    PanelStyles panels;
};

}  // namespace table_screen
