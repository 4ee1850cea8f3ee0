#pragma once

#include "services/data_script.h"

/// Each makes the objects of one scene.
namespace app {

void BuildMenuScene(services::DataScript& data);
void BuildTableScene(services::DataScript& data);
void BuildTrainerScene(services::DataScript& data);

}  // namespace app
