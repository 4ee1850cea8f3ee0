#pragma once

#include "services/data_script.h"

namespace services {

/// Starts the advertising network, and carries its rewards and the game's pauses across. It is kept.
class AdNetworkScript : public platform::Behaviour {
public:
    AdNetworkScript(platform::Object& object, DataScript& data);
    ~AdNetworkScript() override;

private:
    void Start() override;
    void OnPause(bool paused) override { engine_.ads.SetPaused(paused); }

    DataScript& data_;
};

}  // namespace services
