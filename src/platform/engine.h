#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/game_time.h"
#include "platform/gui.h"
#include "platform/http.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/world.h"

namespace platform {

/// What a host provides. All of it outlives the engine.
struct Platform {
    PreferenceStore& store;
    TextMeasurer& textMeasurer;
    Audio& audio;
    Http& http;
    Ads& ads;
    Analytics& analytics;
    GameServices& gameServices;
    Notifications& notifications;
    Device& device;
};

/// Runs the scenes frame by frame, on one thread, and is the game's only way to the outside.
class Engine : public Platform {
public:
    Engine(const Platform& host, PixelSize window, std::uint64_t seed);

    Preferences prefs;
    Time time;
    Random random;
    Screen screen;
    Input input;
    Resources resources;
    Gui gui;
    World world;

    /// `build` makes the scene's objects each time that it is loaded.
    void AddScene(std::string_view name, std::function<void()> build);
    /// Loads the first scene, before the first frame.
    void Launch(std::string_view scene);
    /// Takes effect at the end of the frame.
    void LoadScene(std::string_view name) { nextScene_ = name; }
    const std::string& SceneName() const { return scene_; }
    /// An ISO 639 code, which picks the forms of Chinese and Japanese characters and where lines break.
    void SetTextLanguage(std::string_view code) { drawList_.language = code; }

    // For the host.

    /// Runs a frame that comes `seconds` after the last, and gives what it shows.
    const DrawList& RunFrame(float seconds);
    const DrawList& LastFrame() const { return drawList_; }
    /// Tells the game that frames will stop or go on again; a pause saves the preferences.
    void SetPaused(bool paused);
    /// Lets the game store what it must, and saves. No frame may follow.
    void Close();

private:
    /// Visits the living behaviours; one that is new is started first.
    template <typename Visit>
    void Step(Visit visit);
    void AdvanceClock(float seconds);
    void RunFixedSteps();
    void RunRoutines();
    void EndFrame();
    void SwitchScene();
    void SaveNow();

    std::map<std::string, std::function<void()>, std::less<>> scenes_;
    std::string scene_;
    std::optional<std::string> nextScene_;
    bool sceneIsNew_ = false;
    double fixedTimeDue_ = 0;
    DrawList drawList_;
};

}  // namespace platform
