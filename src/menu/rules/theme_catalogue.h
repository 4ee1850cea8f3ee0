#pragma once

#include <span>
#include <string>

#include "menu/state/stage.h"
#include "menu/vocabulary.h"

namespace menu {

/// A description in one language that an item shows only until it is chosen.
struct Rewording {
    LanguageIndex language;
    std::string_view text;
};

struct ShopItem {
    int value;  ///< What choosing it stores: its row in the tables of services/themes.h.
    std::string_view thumbnail;
    LocalizedOrTurkish description;
    /// The size of its caption is the screen's height over this.
    int sizeDivisor = 27;
    int japaneseSizeDivisor = sizeDivisor;
    std::span<const Rewording> whileAvailable = {};
};

struct Shop {
    LocalizedOrTurkish name;
    key::Key choice;
    std::span<const ShopItem> items;
};

/// `stage` is one of the three item shops.
const Shop& ShopOf(MenuStage stage);

/// Two lines: whether the item is the chosen one, and what it is.
std::string Caption(const ShopItem& item, bool selected, LanguageIndex language);

}  // namespace menu
