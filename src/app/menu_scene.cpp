#include "app/scenes.h"
#include "table/scenery/felt.h"

namespace app {

void BuildMenuScene(services::DataScript& data) {
    table::CreateRoom(data.GetEngine());
}

}  // namespace app
