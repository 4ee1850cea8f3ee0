#include "table/controls/keys.h"

#include "table/controls/navigation.h"

namespace table {
namespace {

void GoBack(Deck& deck) {
    const Mode mode = CurrentMode(deck);
    const bool tutorialIsComing = mode == Mode::TableHud && !deck.panels.swipeShown;
    if (mode == Mode::RulesSetup || mode == Mode::ExitStats || tutorialIsComing) return;
    deck.sounds.buttonSound.Play();
    if (mode == Mode::GestureTutorial) return CloseTutorial(deck);
    // A rules page that is chosen but closed is put away before the table is left.
    if (deck.panels.open != Panel::None || deck.panels.RulesPageChosen()) return deck.panels.CloseDrawer();
    OpenExitScreen(deck);
}

}  // namespace

void ProcessKeys(Deck& deck) {
    const platform::Input& input = deck.engine.input;
    if (input.KeyDown(platform::Key::Back)) GoBack(deck);
    if (input.KeyDown(platform::Key::Menu) && CurrentMode(deck) == Mode::TableHud) {
        deck.sounds.buttonSound.Play();
        ToggleDrawer(deck);
    }
}

}  // namespace table
