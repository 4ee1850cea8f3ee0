/*
 * Stores an item's value under its shop's key and, for a rug alone, also renews the felt on show.
 */
#include "menu/rules/theme_choice.h"

#include "services/themes.h"
#include "table/scenery/felt.h"

namespace menu {

void Choose(platform::Engine& engine, const Shop& shop, const ShopItem& item) {
    platform::Preferences& prefs = engine.prefs;
    prefs.SetInt(shop.choice, item.value);
    // The shop is recognised by its key; decks and chips need nothing beyond the stored value.
    if (shop.choice != key::kTheme) return;
    prefs.SetInt(key::kThemeChanged, 1);
    prefs.SetInt(key::kSelectedTheme, item.value);
    // Has to follow the writes above, as the theme is looked up in these preferences, and to
    // precede the release, while the former pictures may still be in use.
    table::DressFelt(engine, services::StoredTableTheme(prefs));
    // The pictures of the rug before.
    engine.resources.ReleaseUnused();
}

}  // namespace menu
