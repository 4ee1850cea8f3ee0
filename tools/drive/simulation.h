#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/stand_ins/desktop_device.h"
#include "platform/audio.h"
#include "platform/notifications.h"

namespace drive {

struct Conditions {
    platform::LocalTime start = *platform::ParseDateTime("2026-03-04 12:00:00");
    std::string locale = "en_US";
    int framesPerSecond = 60;
    bool offline = false;
};

/// What has happened since somebody last looked.
struct Observations {
    std::vector<std::string> events;
    std::set<std::string> missing;
};

/// A desktop whose clock moves only with the frames, and which notes sounds, links and reminders instead of
/// playing, opening and showing them.
class Simulation : public host::Desktop, public platform::Audio, public platform::Notifications {
public:
    explicit Simulation(const Conditions& conditions);

    Observations seen;

    /// Before each frame: moves the clock on and gives the answers that are due.
    void Advance(double seconds);

    platform::LocalTime Now() const override;
    const platform::Locale& UserLocale() const override { return locale_; }
    bool IsOnline() const override { return !conditions_.offline; }
    int RefreshRate() const override { return conditions_.framesPerSecond; }
    bool OpenLink(const std::string& url) override;

    void Load(std::string_view name) override { Exists(name); }
    void Play(std::string_view name) override;
    void Stop(std::string_view name) override { startedAt_.erase(std::string(name)); }
    bool IsPlaying(std::string_view name) const override;
    void SetVolume(float) override {}

    void RequestPermission(std::function<void(platform::NotificationPermission)> answer) override;
    void Schedule(const platform::Notification& notification) override;
    void Cancel(std::string_view) override {}
    void RemoveDelivered() override {}

private:
    /// Notes a sound that does not as missing.
    bool Exists(std::string_view sound);

    Conditions conditions_;
    platform::Locale locale_;
    double elapsed_ = 0;
    std::vector<std::string> sounds_;
    std::map<std::string, double, std::less<>> startedAt_;
    mutable std::map<std::string, double> lengths_;
    std::vector<std::function<void(platform::NotificationPermission)>> askingPermission_;
};

}  // namespace drive
