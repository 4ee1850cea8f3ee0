/*
 * Copies the state of the loaded scene into a sighting at each repaint. `Look` tells the scenes
 * apart by what they contain: a deck first, then the menu's or the trainer's component on the main
 * camera. With none of these the sighting is empty.
 */
#include "monkey/witness.h"

#include "menu/main_menu_camera.h"
#include "services/scenes.h"
#include "trainer/count_instructions.h"

namespace monkey {

Sighting Look(const platform::World& world) {
    if (const platform::Object* object = world.Find(services::tag::kDeck)) {
        const table::Deck& deck = *object->Get<table::Deck>();
        return TableSighting{deck.rules,
                             deck.round,
                             deck.panels,
                             CurrentMode(deck),
                             deck.bankroll.cash,
                             deck.levels.level,
                             deck.shoePanel.shufflingSecs > 0};
    }
    if (const auto* camera = world.MainCamera().Get<menu::MainMenuCamera>()) {
        const menu::Menu& menu = camera->State();
        return MenuSighting{menu.stage, menu.dialogs, menu.promo.on, menu.spin.spinBonus,
                            menu.economy.currentLevel};
    }
    if (const auto* trainer = world.MainCamera().Get<trainer::CountInstructions>()) {
        return TrainerSighting{trainer->drill.run};
    }
    return {};
}

// Both references are written through while the behaviour lives, so their targets must outlive it.
Witness::Witness(platform::Object& object, Sighting& sighting, bool& sceneWasLeft)
    : Behaviour(object), sighting_(sighting), sceneWasLeft_(sceneWasLeft) {
    // Otherwise the witness would go with its scene and miss the load of the next.
    object.KeepAcrossScenes();
}

void Witness::OnGui(platform::Gui& gui) {
    if (gui.IsRepaint()) sighting_ = Look(engine_.world);
}

}  // namespace monkey
