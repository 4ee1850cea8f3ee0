#pragma once

#include "platform/engine.h"
#include "services/data_script.h"

namespace app {

/// The whole game: an engine with the four scenes. It is in the menu after its first frame.
class Game {
public:
    Game(const platform::Platform& host, platform::PixelSize window, std::uint64_t seed,
         services::Settings settings);

    platform::Engine engine;

private:
    void BuildBootScene();

    services::Settings settings_;
    services::DataScript* data_ = nullptr;
};

}  // namespace app
