#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "host/render/graphics.h"
#include "host/render/renderer.h"
#include "host/session.h"
#include "host/stand_ins/reminders.h"
#include "host/window/controls.h"
#include "host/window/desktop_notifier.h"
#include "host/window/linux_desktop.h"
#include "host/window/mixer.h"

namespace host {

struct WindowOptions {
    std::filesystem::path dataDir = DataFolder::Default();
    std::optional<platform::PixelSize> size;  ///< By default 9:16, and most of the desktop's height.
    bool fullscreen = false;
    services::Settings settings;
};

/// The game in a window on the player's desktop.
class GameWindow {
public:
    /// Throws if there is no display, or if the data folder cannot be used.
    explicit GameWindow(const WindowOptions& options);

    /// Until the window is closed, the game quits, or the process is asked to end. Then saves.
    void Run();

    // The steps of a frame, which `Run` repeats at the display's pace.
    void HandleEvents();
    void Advance(float seconds);
    void Draw();

    Session& GetSession() { return session_; }
    const Renderer& GetRenderer() const { return renderer_; }

private:
    using Clock = std::chrono::steady_clock;

    /// SDL's video system, on a real display.
    struct Display {
        Display();
        SdlSystem video;
    };

    void Open(const WindowOptions& options);
    void FollowWindow();
    void ShowFrame();
    void AwaitNextFrame();
    void Idle();

    Display display_;
    DataFolder folder_;
    platform::PixelSize size_;
    Typesetter typesetter_;
    Mixer mixer_;
    LinuxDesktop desktop_;
    DesktopNotifier notifier_{mixer_};
    Reminders reminders_;
    Session session_;
    Controls controls_{session_};
    Graphics graphics_;
    Renderer renderer_{typesetter_, Pace::Live};
    Clock::time_point lastFrame_;
    Clock::time_point nextFrame_;
    bool hidden_ = false;
    bool closing_ = false;
};

}  // namespace host
