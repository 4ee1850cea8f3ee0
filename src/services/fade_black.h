#pragma once

#include "platform/object.h"

namespace services {

/// A black veil over the world, under the GUI, that lifts after the launch and on each return to the menu.
class FadeBlack : public platform::Behaviour {
public:
    explicit FadeBlack(platform::Object& object);

private:
    void Update(float dt) override;
    void OnSceneLoaded(std::string_view scene) override;
};

}  // namespace services
