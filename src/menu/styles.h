#pragma once

#include <optional>

#include "menu/layout.h"

namespace menu {

inline constexpr Color kGlowColor = Color::Hex(0xffd24a);
inline constexpr Color kLightColor = Color::Hex(0xfff0b8);

/// Rich text for a heading within a longer text.
inline std::string RedHeading(std::string_view text) {
    return Fill("<color=red><b>%1</b></color>", {text});
}

/// A style whose pictures are loaded when it is first used. Screens fade in from nothing, which hides the
/// painting, and the launch pays for none but the first.
class LazyStyle {
public:
    using Loader = Style (*)(platform::Resources&, std::string_view);

    LazyStyle(platform::Resources& resources, std::string_view name, Loader load)
        : resources_(resources), name_(name), load_(load) {}

    const Style& Get() const;
    operator const Style&() const { return Get(); }

private:
    platform::Resources& resources_;
    std::string_view name_;
    Loader load_;
    mutable std::optional<Style> style_;
};

/// The looks of the menu. Those with text follow the layout.
class Styles {
    platform::Resources& resources_;
    const Layout& layout_;

    LazyStyle Box(std::string_view name) const;
    LazyStyle Button(std::string_view name) const { return {resources_, name, Style::OfButton}; }

public:
    Styles(platform::Resources& resources, const Layout& layout, LanguageIndex language);

    /// Centred text.
    Style EarnChipLabel() const { return Style{}.Sized(layout_.HeightOver(27)); }
    /// A word that names a tile.
    Style Caption() const { return EarnChipLabel().InFont(platform::Font::Serif).Bold().Fitted(); }
    /// A plate with a title on it.
    Style EarnChipHeader() const;
    /// The words of a dialog that has no board. They shrink to stay within their rectangle.
    Style InsuranceBox() const { return Style{}.Sized(layout_.HeightOver(25)).Wrapped().Fitted(Fit::Box); }
    Style Notification() const;
    Style TextField() const;

    const LazyStyle vignette = Box("Menu/vignette");

    // Over everything.
    const LazyStyle logo;
    const LazyStyle glowText;
    const LazyStyle christmasHat = Box("Menu/christmasHat");
    const LazyStyle snow = Box("Menu/snow");
    const LazyStyle earnChips = Button("Menu/earnChips");
    const std::array<LazyStyle, 3> rainChips{Box("Menu/redChip"), Box("Menu/blueChip"),
                                             Box("Menu/greenChip")};

    // On many screens.
    const LazyStyle white = Box("white");
    const LazyStyle black = Box("black");
    const LazyStyle whiteDot = Box("whiteDot");
    const LazyStyle badge = Box("Menu/badge");
    const LazyStyle sunburst = Box("Menu/sunburst");
    const LazyStyle rate = Box("Menu/rate");
    const LazyStyle insuranceYes = Button("Menu/insuranceYes");
    const LazyStyle insuranceNo = Button("Menu/insuranceNo");
    const LazyStyle backButton = Button("Menu/backButton");
    const LazyStyle korvexGamesLogo = Button("Menu/korvexGamesLogo");

    // The hub. What lights up in the middle of a spin is loaded beforehand.
    const LazyStyle play = Button("Menu/play");
    const LazyStyle playShadow = Box("Menu/playShadow");
    const LazyStyle trianglePlay = Box("Menu/trianglePlay");
    const LazyStyle playGlowCircle = Box("Menu/playGlowCircle");
    const Style playGlowCircleHalf = Box("Menu/playGlowCircleHalf");
    const Style playGlow = Box("Menu/playGlow");
    const Style glow = Box("Menu/glow");
    const Style whiteGradient = Box("whiteGradient");
    const LazyStyle hand = Box("hand");
    const LazyStyle redButton = Button("Menu/redButton");
    const LazyStyle howToButton = Button("Menu/howToButton");
    const LazyStyle count = Button("Menu/count");
    const LazyStyle shop = Button("Menu/shop");
    const LazyStyle awards = Button("Menu/awards");

    // Dialogs.
    const LazyStyle rateBox = Box("Menu/rateBox");
    const LazyStyle dataPrivacy = Box("Menu/dataPrivacy");
    const LazyStyle privacyButton = Button("Menu/privacyButton");
    const LazyStyle laurelWreath = Box("laurelWreath");
    const LazyStyle star = Button("Menu/star");
    const LazyStyle varnelIcon = Box("VarnelIcon");
    const LazyStyle pelloraIcon = Box("PelloraIcon");

    // Awards, statistics and resets.
    const LazyStyle statsButton = Button("Menu/statsButton");
    const LazyStyle highscore = Button("Menu/highscore");
    const LazyStyle achievement = Button("Menu/achievement");
    const LazyStyle gameServices = Box("Menu/gameServices");
    const LazyStyle gameServicesLogin = Button("Menu/gameServicesLogin");
    const LazyStyle statsBox = Box("Menu/statsBox");
    const LazyStyle restart = Button("Menu/restart");
    const LazyStyle checkBox = Box("checkBox");
    const LazyStyle check = Box("Menu/check");

    // Bonuses.
    const LazyStyle sponsor = Button("Menu/sponsor");
    const LazyStyle offerButton = Button("Menu/offerButton");
    const LazyStyle downloadButton = Button("Menu/downloadButton");
    const LazyStyle facebookButton = Button("Menu/facebookButton");
    const LazyStyle twitterButton = Button("Menu/twitterButton");
    const LazyStyle promoButton = Button("Menu/promoButton");
    const LazyStyle done = Box("Menu/done");

    // How to play, and about.
    const std::array<LazyStyle, 4> howToSteps{Box("HowToPlay/howToStep1"), Box("HowToPlay/howToStep2"),
                                              Box("HowToPlay/howToStep3"), Box("HowToPlay/howToStep4")};
    const LazyStyle codeButton = Button("Menu/codeButton");
    const LazyStyle supportButton = Button("Menu/supportButton");

    // The shop.
    const LazyStyle rug = Button("Menu/rug");
    const LazyStyle deck = Button("Menu/deck");
    const LazyStyle arrowRight = Box("Menu/arrowRight");
    const LazyStyle themeButton = Button("Menu/themeButton");

private:
    const LazyStyle earnChipHeader_ = Box("Menu/earnChipHeader");
    const LazyStyle notification_ = Box("Menu/notification");
    const LazyStyle textField_ = Box("Menu/textField");
};

}  // namespace menu
