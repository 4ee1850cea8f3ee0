#pragma once

#include <functional>

#include "platform/device.h"

namespace host {

/// The world around the game: real for a player, simulated in the driver.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual platform::LocalTime Now() const = 0;
    virtual const platform::Locale& UserLocale() const = 0;
    virtual bool IsOnline() const = 0;
    virtual int RefreshRate() const = 0;
    /// False if nothing could open it.
    virtual bool OpenLink(const std::string& url) = 0;
};

/// A desktop computer in the part of a phone.
class DesktopDevice : public platform::Device {
public:
    explicit DesktopDevice(Desktop& desktop) : desktop_(desktop) {}

    platform::LocalTime Now() const override { return desktop_.Now(); }
    const platform::Locale& UserLocale() const override { return desktop_.UserLocale(); }
    bool IsOnline() const override { return desktop_.IsOnline(); }

    int RefreshRate() const override { return desktop_.RefreshRate(); }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }

    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string AppVersion() const override;
    /// Whether there is a desktop entry with this id.
    bool IsAppInstalled(std::string_view id) const override;

    /// Opens only "https:" and "mailto:" addresses.
    void OpenUrl(const std::string& url) override;
    void RequestStoreReview(const std::string& storePage) override { OpenUrl(storePage); }
    void Quit() override { wantsQuit_ = true; }

    int TargetFrameRate() const { return targetFrameRate_ > 0 ? targetFrameRate_ : RefreshRate(); }
    bool WantsQuit() const { return wantsQuit_; }

    /// Called for an address that is empty or that cannot be opened.
    std::function<void()> onDeadLink;

private:
    Desktop& desktop_;
    int targetFrameRate_ = 0;
    bool wantsQuit_ = false;
};

}  // namespace host
