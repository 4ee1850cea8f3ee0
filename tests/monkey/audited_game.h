#pragma once

#include <optional>

#include "monkey/dice.h"
#include "monkey/ledger.h"

namespace monkey {

/// The game on its rig, with every frame checked. It also plays the host's part in a video and in quitting.
class AuditedGame {
public:
    explicit AuditedGame(Dice& dice) : dice_(dice) {}

    test::GameRig rig;
    Coverage coverage;
    long frames = 0;
    /// The launches and the loaded scenes so far.
    long visits = 0;

    /// Closes a running game, and launches it in other circumstances.
    void Relaunch();
    void Frame(std::optional<float> seconds = {});
    /// In the longest frames that count in full.
    void Wait(float seconds);
    /// As the last frame has ended.
    const Sighting& Seen() const { return seen_; }
    bool HasQuit() const { return quit_; }

private:
    void Check(bool sceneWasLeft);
    void PlayVideo();

    Dice& dice_;
    Sighting seen_;
    bool sceneWasLeft_ = false;
    std::optional<Ledger> ledger_;
    bool quit_ = false;
};

}  // namespace monkey
