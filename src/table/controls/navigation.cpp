#include "table/controls/navigation.h"

#include "services/keys.h"
#include "table/progress/bonuses.h"

namespace table {
namespace {

constexpr float kTutorialDelay = 0.65f;
constexpr float kPastLastPage = 5.5f;
/// Where the strip has slid out of sight, in pages.
constexpr float kLastPageGone = 5.1f;
constexpr float kBankruptPanelInSight = 0.75f;
constexpr float kShoePanelSeconds = 2;

}  // namespace

Mode CurrentMode(const Deck& deck) {
    const Panels& panels = deck.panels;
    if (!panels.rulesShown) return Mode::RulesSetup;
    if (!panels.swipeShown && deck.engine.time.sinceSceneLoad > kTutorialDelay) return Mode::GestureTutorial;
    if (panels.exitScreen) return Mode::ExitStats;
    return deck.slides.bonusRestartLerp < kBankruptPanelInSight ? Mode::BankruptPanel : Mode::TableHud;
}

bool IsTableInReach(const Deck& deck) {
    return CurrentMode(deck) == Mode::TableHud && deck.panels.open == Panel::None;
}

void ToggleDrawer(Deck& deck) {
    deck.panels.drawerOn = !deck.panels.drawerOn;
    deck.panels.ClosePanel();
}

void OpenBonusPanel(Deck& deck) {
    deck.panels.drawerOn = true;
    deck.panels.open = Panel::Bonus;
    CheckInternetAvailability(deck);
}

void OpenBankruptPanel(Deck& deck) {
    deck.panels.bonusRestartOn = true;
}

void OpenExitScreen(Deck& deck) {
    deck.panels.exitScreen = true;
    deck.statistics.GetGraphReady(deck.bankroll.cash);
}

void TurnTutorialPage(Deck& deck) {
    float& page = deck.panels.instructionLerpValue;
    if (++page < kTutorialPages) return;
    page = kPastLastPage;
    deck.panels.CloseDrawer();
    deck.prefs.SetInt(services::key::kSwipeShown, 1);
}

void CloseTutorial(Deck& deck) {
    deck.panels.swipeShown = true;
    // A panel that was opened before the tutorial came up would be left open with no drawer to show it.
    deck.panels.CloseDrawer();
    deck.panels.instructionLerpValue = 0;
    deck.slides.instructionLerp = Slides::kTutorialAway;
    deck.fades.FadeInControls();
    deck.prefs.SetInt(services::key::kSwipeShown, 1);
}

void EndTutorialOutOfSight(Deck& deck) {
    if (CurrentMode(deck) != Mode::GestureTutorial || deck.slides.instructionLerp <= kLastPageGone) return;
    CloseTutorial(deck);
    // The strip has slid out across the top bar, which fades in after it.
    deck.fades.alphaTop = 0;
}

void ToggleShoePanel(Deck& deck) {
    deck.hints.showCardsLeft = false;
    deck.prefs.SetInt(services::key::kLeftCardsShown, 1);
    float& timer = deck.shoePanel.cardLeftTimer;
    timer = timer < 0 ? kShoePanelSeconds : 0;
}

}  // namespace table
