#include "app/scenes.h"
#include "table/scenery/felt.h"

namespace app {

void BuildTableScene(services::DataScript& data) {
    table::CreateRoom(data.GetEngine());
}

}  // namespace app
