#pragma once

#include <string_view>

namespace table {

/// What the drawer has opened over the table.
enum class Panel { None, Strategy, Bonus, Settings };
enum class SettingsPage { Options, Rules, Privacy };

/// What lies over the table. Timers are in seconds and are over when they are below 0.
struct Panels {
    static constexpr float kNoticeSeconds = 3;

    bool drawerOn = false;
    Panel open = Panel::None;
    /// The page that the settings button opens. The rules button chooses its page also as it closes the
    /// panel, and the choice lasts until the drawer or the panel is closed otherwise.
    SettingsPage chosenPage = SettingsPage::Options;
    /// The page that the settings panel draws, also while it slides out.
    SettingsPage shownPage = SettingsPage::Options;

    bool rulesShown = true;       ///< The first-run rules are confirmed.
    bool swipeShown = true;       ///< The gesture tutorial is closed.
    bool bonusRestartOn = false;  ///< The bankrupt panel is up or rising.
    bool exitScreen = false;

    float instructionLerpValue = 0;  ///< The page that the tutorial slides to, from 0.
    int graphOffsetTarget = 0;       ///< The exit screen's graph: 0 the earnings, 1 the bankroll.

    std::string_view errorText;  ///< Why there is no video.
    float adNotAvailableTimer = 0;
    float changeTextTimer = 0;      ///< The notice that a change waits for the next game.
    float tapOnceMoreToReset = -1;  ///< While it runs, the rules' reset button is armed.

    void CloseDrawer() {
        drawerOn = false;
        ClosePanel();
    }
    void ClosePanel() {
        open = Panel::None;
        chosenPage = SettingsPage::Options;
    }
    /// Though no panel may be open.
    bool RulesPageChosen() const { return chosenPage == SettingsPage::Rules; }

    bool PromptsForReset() const {
        return tapOnceMoreToReset > 0 && open == Panel::Settings && shownPage == SettingsPage::Rules;
    }

    /// How dark the curtain over the table should be.
    float FadeBlackTarget() const {
        if (!rulesShown) return 0.7f;
        if (exitScreen || bonusRestartOn) return 0.5f;
        return open != Panel::None || !swipeShown ? 0.1f : 0;
    }

    void RunDown(float dt) {
        adNotAvailableTimer -= dt;
        changeTextTimer -= dt;
        tapOnceMoreToReset -= dt;
    }
};

/// The read-out beside the shoe. Its timers are in seconds.
struct ShoePanel {
    float cardLeftTimer = 0;  ///< It is out while this runs.
    float deckLeftTimer = 0;  ///< It tells decks, not cards, while this runs.
    float shufflingSecs = 0;
    float cardsLeftView = 0;  ///< Counts up while the shoe is shuffled.

    void RunDown(float dt) {
        cardLeftTimer -= dt;
        deckLeftTimer -= dt;
        shufflingSecs -= dt;
    }
};

}  // namespace table
