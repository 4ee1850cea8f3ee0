/*
 * Builds the trainer from the same room and dealer kit as the table, with CountInstructions on the
 * main camera.
 */
#include "app/scenes.h"
#include "table/scenery/felt.h"
#include "trainer/count_instructions.h"

namespace app {

void BuildTrainerScene(services::DataScript& data) {
    platform::Engine& engine = data.GetEngine();
    table::CreateRoom(engine);
    table::CreateDealerKit(engine);
    engine.world.MainCamera().Add<trainer::CountInstructions>(data);
}

}  // namespace app
