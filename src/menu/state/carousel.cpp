/*
 * Fills the item row for one shop, then turns and slides it by touch, dimming each new target
 * before it brightens.
 */
#include "menu/state/carousel.h"

namespace menu {

void ThemeCarousel::SetThumbnails(platform::Resources& resources, const Shop& shop) {
    thumbnails_.clear();
    for (const ShopItem& item : shop.items) thumbnails_.push_back(Style::Of(resources, item.thumbnail));
    resources.ReleaseUnused();
    row_ = {.lastPage = static_cast<int>(shop.items.size()) - 1, .slideRate = 6};
    targetFade_ = kDimmed;
}

bool ThemeCarousel::Update(const platform::Input& input, const Layout& layout, float dt) {
    const int before = row_.target;
    const int flick = row_.gestures.FlickOnPage(input, layout, kPageFlickSpeed);
    // The flick must be read first, because EdgeTap ignores a touch that has already flicked.
    const int step = flick + row_.gestures.EdgeTap(input, layout);
    row_.Turn(step);
    row_.Slide(dt);
    if (row_.target != before) targetFade_ = kDimmed;
    Ease(targetFade_, 1, 4, dt);
    // The step, not the target, is reported, since clamping hides a turn beyond either end.
    return step != 0;
}

}  // namespace menu
