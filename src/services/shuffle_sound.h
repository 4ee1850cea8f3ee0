#pragma once

#include "platform/engine.h"

namespace services {

/// The riffle that carries over from the menu into the next scene. Its object is tagged "ShuffleSound" and
/// kept, and there is never more than one.
class ShuffleSound : public platform::Behaviour {
public:
    explicit ShuffleSound(platform::Object& object);

    /// Makes the object if there is none.
    static void Play(platform::Engine& engine);
    /// Ends the sound and its object, if there is one.
    static void Remove(platform::Engine& engine);

private:
    platform::Sound sound_;
};

}  // namespace services
