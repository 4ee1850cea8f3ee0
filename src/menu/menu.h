#pragma once

#include <string>

#include "menu/rules/bonus_economy.h"
#include "menu/rules/statistics.h"
#include "menu/state/carousel.h"
#include "menu/state/chip_rain.h"
#include "menu/state/dialogs.h"
#include "menu/state/entry_field.h"
#include "menu/state/fades.h"
#include "menu/state/logo_glow.h"
#include "menu/state/scroller.h"
#include "menu/state/snow.h"
#include "menu/state/sounds.h"
#include "menu/state/spin_bonus.h"
#include "menu/state/spin_wheel.h"
#include "menu/state/toasts.h"
#include "menu/styles.h"

namespace menu {

struct Rating {
    int userRating = 0;  ///< In stars; 0 until one is pressed.
    EntryField userReview{"Please type here...", 280};
};

struct PromoPanel {
    EntryField editPromoString;
    bool on = false;
    float offset = 1;  ///< In screen widths to the right of its place.
};

/// Which of the hub's buttons the player has tried. The others say "NEW!".
struct CheckedOut {
    bool bonuses = false;
    bool cardCounting = false;
    bool shop = false;
};

/// All that the menu's screens and dialogs share. It lasts for one visit of the scene.
struct Menu {
    Menu(platform::Behaviour& owner, services::DataScript& services);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    platform::Behaviour& controller;
    services::DataScript& data;
    platform::Engine& engine = data.GetEngine();
    platform::Gui& gui = engine.gui;
    platform::Preferences& prefs = engine.prefs;

    LanguageIndex language = data.UseStoredLanguage();
    Layout layout{engine.screen.Size()};
    Styles styles{engine.resources, layout, language};
    Sounds sounds{engine.audio};
    BonusEconomy economy;

    MenuStage stage = MenuStage::Hub;
    bool loadingCardCounting = false;
    Dialogs dialogs;
    Fades fades;
    ToastTimers toasts;

    // Over every screen.
    LogoGlow glow;
    ChipRain dailyRain;
    ChipRain earnedRain;
    bool christmas = false;
    std::optional<Snow> snow;

    // Each of one screen or dialog.
    SpinWheel wheel;
    SpinBonus spin;
    CheckedOut checkedOut;
    Rating rating;
    PromoPanel promo;
    Pager graphs{.lastPage = 1, .slideRate = 9};
    ResetChoices resets;
    Pager howTo{.lastPage = 4, .slideRate = 10};
    Scroller scroll;
    std::string clientID;
    ThemeCarousel carousel;

    /// With the click of a button, fades another screen in.
    void Show(MenuStage next);
    /// Leaves the screen for the one behind it.
    void GoBack();
    /// What was under it fades in.
    void Close(Dialog& dialog, const platform::Sound& sound);
    void Close(Dialog& dialog) { Close(dialog, sounds.button); }
    /// Leaves for the table, or for the trainer, through the loading screen.
    void PressPlay();
    void PressTrainer();
    /// Rings a frame from now.
    void WaitAndPlaySound();

    /// An unknown language is shown as English wherever a text has no fallback of its own.
    bool InEnglish() const {
        return language == LanguageIndex::English || language == LanguageIndex::Unknown;
    }
    /// Whether the hub's buttons act.
    bool HubReady() const { return fades.Settled() && !spin.Paying(); }
    /// Shows the toast if there is no connection.
    bool CheckOnline();
    /// Opens the store page of one or all of the maker's other games.
    void DownloadOtherApp(const std::string& link);

    /// "12.3K".
    std::string FormatNumber(Money amount) const;
    /// White, or `color`, at an opacity.
    platform::Scoped<Color> Tint(float alpha, Color color = platform::kWhite) const {
        return gui.Tint(SetAlpha(color, alpha));
    }
    /// Fits what is drawn about the middle of the screen onto a tall one.
    platform::Scoped<platform::Affine> ZoomPanel(float factor = 1) const {
        return gui.Zoom(factor * layout.scaleFactor, layout.Center());
    }

private:
    /// What the screen showed that it must not show when it returns: its pages start again, its text at the
    /// top, and its panel is closed.
    void PutAway(MenuStage screen);
    void Leave(bool forTrainer);
};

}  // namespace menu
