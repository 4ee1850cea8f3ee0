#pragma once

#include "platform/engine.h"

namespace trainer {

/// The green tick or red cross over a pressed answer. It swells, fades and is gone within half a second.
class TickCross : public platform::Behaviour {
public:
    TickCross(platform::Object& object, const platform::Picture& picture, platform::Vec2 position);

private:
    void Update(float dt) override;
    void FixedUpdate() override;
    platform::Routine DieSoon();

    bool die_ = false;
};

}  // namespace trainer
