/*
 * Draws the shop's front screen, where a picture or the name below it opens one of three
 * departments, and the item shop, a sliding row of items with arrows at its sides. Opening a
 * department loads its thumbnails into the carousel before the stage changes. The item shop then
 * finds the same catalogue through the stage, so that one index serves for both an item and its
 * thumbnail. The carousel's pager decides where each item lies and which one can be chosen.
 */
#include "menu/rules/theme_choice.h"
#include "menu/screens/screens.h"
#include "menu/widgets.h"

namespace menu {
namespace {

constexpr Localized kTitle{"Dükkan", "Shop", "Tienda", "Loja", "Boutique", "Магазине", "商店", "ショップ"};

constexpr float kRowZoom = 0.93f;
/// An item can be chosen once it is this near the middle, in items.
constexpr float kSettledOffset = 0.3f;

/// `x`, from the middle of the screen to that of the picture, and `y` are in eighths of the height.
void DrawDepartment(Menu& menu, MenuStage stage, const Style& picture, double x, double y) {
    const Layout& at = menu.layout;
    const Shop& shop = ShopOf(stage);
    const double middle = at.cx + x * at.u;
    const LanguageIndex language = menu.InEnglish() ? LanguageIndex::English : menu.language;
    // The name's answer is kept rather than tested after the picture's, because a short circuit
    // there would leave the name undrawn in the frame of a press.
    const bool word = menu.gui.Button({middle - 0.11 * at.h, (y + 1.5) * at.u, 0.22 * at.h, 0.06 * at.h},
                                      menu.styles.Caption(), shop.name[language]);
    if (!menu.gui.Button(Square(middle - 0.75 * at.u, y * at.u, 1.5 * at.u), picture) && !word) return;
    menu.carousel.SetThumbnails(menu.engine.resources, shop);
    menu.Show(stage);
}

void DrawArrows(Menu& menu) {
    const Layout& at = menu.layout;
    const Pager& row = menu.carousel.Row();
    // At rest the target's offset is 0 and the arrows stand 0.07 of the height from the sides.
    // Just after a turn to the next item it is near 1, so both start at the very edge and slide
    // in.
    const double inset = 0.07 * at.h * (1 - row.Offset(row.target));
    const double side = 0.05 * at.h;
    const auto tint = menu.Tint(menu.fades.alphaArrow * menu.fades.alpha);
    if (row.target < row.lastPage)
        menu.gui.Box({at.w - inset, 0.45 * at.h, side, side}, menu.styles.arrowRight);
    // The negative width makes the box run from the inset towards the edge, so that it mirrors the
    // right arrow.
    if (row.target > 0) menu.gui.Box({inset, 0.45 * at.h, -side, side}, menu.styles.arrowRight);
}

void DrawItem(Menu& menu, const Shop& shop, int index) {
    const Layout& at = menu.layout;
    const Pager& row = menu.carousel.Row();
    const float offset = row.Offset(index);
    // Taking off half the side, 1.25, centres the picture, and a step of 2.75 against a side of
    // 2.5 leaves a gap of 0.25 between neighbours.
    const Rect box = Square(at.cx + (2.75 * offset - 1.25) * at.u, 2.6 * at.u, 2.5 * at.u);
    const auto tint = menu.Tint(menu.carousel.Fade(index) * menu.fades.alpha);
    menu.gui.Box(box, menu.carousel.Thumbnail(index));
    if (index != row.target) return;

    const ShopItem& item = shop.items[index];
    const int size =
        at.HeightOver(menu.language == LanguageIndex::Japanese ? item.japaneseSizeDivisor : item.sizeDivisor);
    menu.gui.Label(LineAt(at.cx + 2.5 * offset * at.u, 5.3 * at.u, at.w),
                   menu.styles.EarnChipLabel().Sized(size).Aligned(Anchor::UpperCenter).Fitted(),
                   Caption(item, menu.prefs.GetInt(shop.choice) == item.value, menu.language));
    // A turn changes the target at once while the row is still a whole item away, so the button is
    // missing until 0.7 of the slide is done.
    if (std::abs(offset) < kSettledOffset && menu.gui.Button(box, menu.styles.themeButton)) {
        menu.sounds.button.Play();
        Choose(menu.engine, shop, item);
    }
}

/// The back button stays lit from one screen of the shop to the next.
void DrawShopBackButton(Menu& menu, Guard guard) {
    const auto tint = menu.Tint(menu.fades.headerAlpha);
    DrawBackButton(menu, guard);
}

}  // namespace

void DrawShopHub(Menu& menu) {
    DrawTitle(menu, kTitle[menu.language]);
    {
        const auto zoom = menu.ZoomPanel();
        // A name ends 1.98 units below the top of its picture: here at 4.28, just above the lower
        // pair at 4.3, whose own names end at 6.28, just above the toast.
        DrawDepartment(menu, MenuStage::RugShop, menu.styles.rug, 0, 2.3);
        DrawDepartment(menu, MenuStage::DeckShop, menu.styles.deck, -1.05, 4.3);
        DrawDepartment(menu, MenuStage::ChipShop, menu.styles.offerButton, 1.05, 4.3);
    }
    DrawToast(menu, 6.3 * menu.layout.u);
    DrawShopBackButton(menu, Guard::None);
}

void DrawItemShop(Menu& menu) {
    const Layout& at = menu.layout;
    const Shop& shop = ShopOf(menu.stage);
    {
        const auto zoom = menu.gui.Zoom(kRowZoom, at.Center());
        for (int index = 0; index < std::ssize(shop.items); ++index) DrawItem(menu, shop, index);
    }
    DrawArrows(menu);
    DrawTopToast(menu);
    menu.gui.Label(at.Centered(1.82 * at.u - TitleSlide(menu), 0.2 * at.h, kPlateHeight * at.h),
                   menu.styles.EarnChipHeader().Sized(at.HeightOver(35)), shop.name[menu.language]);
    DrawTitle(menu, kTitle[menu.language], kTitleWidth, false);
    DrawShopBackButton(menu, Guard::UntilSettled);
}

}  // namespace menu
