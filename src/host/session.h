#pragma once

#include <memory>
#include <optional>

#include "app/game.h"
#include "host/frame.h"
#include "host/overlays/overlay.h"
#include "host/stand_ins/analytics_log.h"
#include "host/stand_ins/desktop_device.h"
#include "host/stand_ins/local_profile.h"
#include "host/stand_ins/rewarded_videos.h"
#include "host/storage/preference_file.h"
#include "host/web_client.h"

namespace host {

/// What the window and the driver provide, each in its own way. All of it outlives the session.
struct Surroundings {
    const DataFolder& folder;
    platform::TextMeasurer& textMeasurer;
    platform::Audio& audio;
    platform::Notifications& notifications;
    Desktop& desktop;
    Journal journal = [](const std::string&) {};
};

/// One run of the game, with its store, the stand-ins for a phone's services and the views that they show.
class Session {
public:
    Session(const Surroundings& surroundings, platform::PixelSize window, std::uint64_t seed,
            const services::Settings& settings);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Where touches and keys go now: to an open view, or else to the game.
    platform::Input& GetInput();
    void TurnWheel(float notches) { overlay_.TurnWheel(notches); }
    void Resize(platform::PixelSize window);
    /// For a window that is minimised or comes back. No frames run in between.
    void SetHidden(bool hidden);

    void RunFrame(float seconds);
    /// Valid until the next frame or resize.
    Frame LastFrame() const;
    /// Lets the game store what it must. No frame may follow.
    void Close() { game_->engine.Close(); }

    platform::Engine& GetEngine() { return game_->engine; }
    const DesktopDevice& GetDevice() const { return device_; }
    WebClient& Web() { return web_; }

private:
    void ConnectServices();
    void RunOverlay(float seconds);
    void UpdatePause();
    void FitCoveredGame();
    services::LanguageIndex Language() const;
    ViewContext Context();
    void Notify(const services::Localized& text);

    platform::PixelSize window_;
    PreferenceFile store_;
    DesktopDevice device_;
    WebClient web_;
    RewardedVideos videos_;
    AnalyticsLog analytics_;
    LocalProfile profile_;
    Overlay overlay_;
    std::unique_ptr<app::Game> game_;
    std::optional<platform::DrawList> coveredGame_;  ///< Its last frame, while a view is open.
    bool hidden_ = false;
    bool paused_ = false;
};

}  // namespace host
