/*
 * Drives the game frame by frame: the clock and the input come first, then the behaviours update,
 * tick their routines and draw the GUI, and the world's sprites are added last. Nearly every visit
 * goes through Step, which starts a new behaviour before visiting it. A scene change waits until
 * the frame is complete, so the draw list handed back still shows the old scene.
 */
#include "platform/engine.h"

#include <algorithm>

namespace platform {

Engine::Engine(const Platform& host, PixelSize window, std::uint64_t seed)
    : Platform(host), prefs(store), random(seed), screen(window), gui(textMeasurer), world(*this, screen) {}

void Engine::AddScene(std::string_view name, std::function<void()> build) {
    scenes_.emplace(name, std::move(build));
}

void Engine::Launch(std::string_view scene) {
    LoadScene(scene);
    SwitchScene();
}

template <typename Visit>
void Engine::Step(Visit visit) {
    world.ForEachBehaviour([&](Behaviour& behaviour) {
        // The flag is set before Start runs, so a Step nested in Start cannot start the behaviour
        // twice. Start may destroy its own owner, hence the check after it.
        if (!std::exchange(behaviour.started_, true)) behaviour.Start();
        if (!behaviour.Owner().IsDestroyed()) visit(behaviour);
    });
}

const DrawList& Engine::RunFrame(float seconds) {
    drawList_.Clear();
    AdvanceClock(seconds);
    input.BeginFrame(screen, seconds);

    Step([](Behaviour&) {});
    if (std::exchange(sceneIsNew_, false)) resources.ReleaseUnused();
    RunFixedSteps();
    Step([this](Behaviour& behaviour) { behaviour.Update(time.delta); });
    RunRoutines();
    gui.RunPasses(input, screen, drawList_,
                  [this] { Step([this](Behaviour& behaviour) { behaviour.OnGui(gui); }); });
    EndFrame();

    if (nextScene_) SwitchScene();
    prefs.Commit();
    return drawList_;
}

void Engine::AdvanceClock(float seconds) {
    const float counted = std::clamp(seconds, 0.0f, kLongestFrame);
    ++time.frame;
    time.delta = counted * time.scale;
    time.unscaled += counted;
    time.sinceStart += time.delta;
    time.sinceSceneLoad += time.delta;
}

void Engine::RunFixedSteps() {
    // The remainder is carried over to the next frame: a delta of 0.05 gives two steps and leaves
    // about 0.01.
    fixedTimeDue_ += time.delta;
    while (fixedTimeDue_ >= kFixedStep) {
        fixedTimeDue_ -= kFixedStep;
        Step([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
    }
}

void Engine::RunRoutines() {
    Step([this](Behaviour& behaviour) {
        for (Routine& routine : behaviour.routines_) routine.Tick(time.frame, time.delta);
    });
}

void Engine::EndFrame() {
    Step([this](Behaviour& behaviour) {
        for (Routine& routine : behaviour.routines_) routine.EndFrame(time.frame);
        behaviour.routines_.remove_if([](const Routine& routine) { return routine.Done(); });
    });
    world.RemoveDestroyed();
    drawList_.size = screen.Size();
    drawList_.toWindow = screen.ToWindow();
    world.Draw(drawList_);
}

void Engine::SwitchScene() {
    // The request is cleared before the builder runs, so a LoadScene made inside the builder stays
    // pending for the next switch. Without a request value() throws, and at() throws for a name
    // that was not added.
    scene_ = std::exchange(nextScene_, std::nullopt).value();
    sceneIsNew_ = true;
    time.sinceSceneLoad = 0;
    screen.Thaw();
    gui.Reset();
    world.BeginScene();
    scenes_.at(scene_)();
    // This goes round Step, so new behaviours hear of the scene before their Start.
    world.ForEachBehaviour([this](Behaviour& behaviour) { behaviour.OnSceneLoaded(scene_); });
}

void Engine::SetPaused(bool paused) {
    // Otherwise a button held at the pause could still answer to a release that comes after it.
    if (paused) input.CancelTouches();
    Step([paused](Behaviour& behaviour) { behaviour.OnPause(paused); });
    if (paused) SaveNow();
}

void Engine::Close() {
    Step([](Behaviour& behaviour) { behaviour.OnQuit(); });
    SaveNow();
}

void Engine::SaveNow() {
    prefs.Save();
    prefs.Commit();
}

}  // namespace platform
