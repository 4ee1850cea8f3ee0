/*
 * Loads the menu's pictures on demand and builds its text styles from them. `Box` pairs a
 * picture's name with its loader, and the first `Get` runs that loader. The text styles start from
 * such a picture and take their sizes from the layout again at each call.
 */
#include "menu/styles.h"

namespace menu {
namespace {

constexpr LocalizedOrTurkish kLogos{"logoTur", "logoEng", "logoEng", "logoEng",
                                    "logoEng", "logoRu",  "logoCh",  "logoJp"};
constexpr LocalizedOrTurkish kGlows{"glowTur", "glowEng", "glowEng", "glowEng",
                                    "glowEng", "glowRu",  "glowCh",  "glowJp"};

platform::Padding Sides(double margin) {
    return {static_cast<float>(margin), 0, static_cast<float>(margin), 0};
}

}  // namespace

const Style& LazyStyle::Get() const {
    // Loaded once and then kept. `name_` is only a view, so its characters must live at least
    // until this first load.
    if (!style_) style_ = load_(resources_, name_);
    return *style_;
}

// The language picks the logo and its glow here, once; a later change of language needs a new
// `Styles`.
Styles::Styles(platform::Resources& resources, const Layout& layout, LanguageIndex language)
    : resources_(resources), layout_(layout), logo(Box(kLogos[language])), glowText(Box(kGlows[language])) {}

LazyStyle Styles::Box(std::string_view name) const {
    return {resources_, name,
            [](platform::Resources& from, std::string_view picture) { return Style::Of(from, picture); }};
}

Style Styles::EarnChipHeader() const {
    return earnChipHeader_.Get()
        .Sized(layout_.HeightOver(30))
        .InFont(platform::Font::Serif)
        .Bold()
        .Fitted()
        .Padded(Sides(0.03 * layout_.h));
}

Style Styles::Notification() const {
    return notification_.Get().Sized(layout_.Nearest(0.022)).Fitted().Padded(Sides(0.02 * layout_.h));
}

Style Styles::TextField() const {
    return textField_.Get()
        .Sized(layout_.Nearest(0.019))
        .Aligned(Anchor::MiddleLeft)
        .Padded(Sides(layout_.Nearest(0.017)));
}

}  // namespace menu
