#pragma once

#include <functional>

#include "platform/engine.h"
#include "support/fake_host.h"

namespace test {

/// A behaviour whose steps are whatever a test puts into it.
struct Script : platform::Behaviour {
    using Behaviour::Behaviour;

    std::function<void()> fixedUpdate = [] {};
    std::function<void()> update = [] {};
    std::function<void(platform::Gui&)> onGui = [](platform::Gui&) {};

    void FixedUpdate() override { fixedUpdate(); }
    void Update(float) override { update(); }
    void OnGui(platform::Gui& gui) override { onGui(gui); }
};

/// An engine of 500 x 1000 pixels with two empty scenes, and a script in the first.
struct Stage {
    FakeHost host;
    platform::Engine engine{host.AsPlatform(), {500, 1000}, 1};
    Script& script = Open();

    void Frames(int count = 1, float seconds = 1.0f / 64) {
        while (count-- > 0) engine.RunFrame(seconds);
    }

    /// Down and up before the game has seen either.
    void Tap(platform::Vec2 point) {
        engine.input.FingerDown(point);
        engine.input.FingerUp();
        Frames(3);
    }

private:
    Script& Open() {
        engine.AddScene("first", [] {});
        engine.AddScene("second", [] {});
        engine.Launch("first");
        return engine.world.Create().Add<Script>();
    }
};

}  // namespace test
