#pragma once

#include "platform/engine.h"

namespace services {

/// Keeps its object across scenes, unless an older copy is alive: then its object destroys itself.
class DontDestroy : public platform::Behaviour {
public:
    explicit DontDestroy(platform::Object& object) : Behaviour(object) {
        if (engine_.world.FindAll<DontDestroy>().empty()) {
            object.KeepAcrossScenes();
        } else {
            object.Destroy();
        }
    }
};

}  // namespace services
