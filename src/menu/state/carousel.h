#pragma once

#include <vector>

#include "menu/rules/theme_catalogue.h"
#include "menu/state/pager.h"

namespace menu {

/// The row of pictures in an item shop.
class ThemeCarousel {
public:
    /// Loads the thumbnails of this shop and no other, and starts at its first item.
    void SetThumbnails(platform::Resources& resources, const Shop& shop);
    /// True if the player has asked for another item, even beyond either end.
    bool Update(const platform::Input& input, const Layout& layout, float dt);

    const Pager& Row() const { return row_; }
    const Style& Thumbnail(int index) const { return thumbnails_[index]; }
    float Fade(int index) const { return index == row_.target ? targetFade_ : kDimmed; }

private:
    static constexpr float kDimmed = 0.3f;

    Pager row_;
    std::vector<Style> thumbnails_;
    float targetFade_ = kDimmed;
};

}  // namespace menu
