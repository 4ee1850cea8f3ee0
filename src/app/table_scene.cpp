/*
 * Builds the table scene: room and dealer kit, then one object that carries both the Deck and its
 * TableScreen. Screen and life bar take the deck, so it comes first.
 */
#include "app/scenes.h"
#include "services/scenes.h"
#include "table/deck.h"
#include "table/objects/life_bar.h"
#include "table/scenery/felt.h"
#include "table_screen/table_screen.h"

namespace app {

void BuildTableScene(services::DataScript& data) {
    platform::Engine& engine = data.GetEngine();
    table::CreateRoom(engine);
    table::CreateDealerKit(engine);

    auto& deck = engine.world.Create(services::tag::kDeck).Add<table::Deck>(data);
    deck.Owner().Add<table_screen::TableScreen>(deck);
    engine.world.Create().Add<table::LifeBar>(deck);
}

}  // namespace app
