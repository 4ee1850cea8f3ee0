#pragma once

#include <string>
#include <string_view>

#include "platform/calendar.h"
#include "platform/user_locale.h"

namespace platform {

/// The machine that the game runs on, and the game as one of its applications.
class Device {
public:
    virtual ~Device() = default;

    virtual LocalTime Now() const = 0;
    virtual const Locale& UserLocale() const = 0;
    virtual bool IsOnline() const = 0;

    virtual int RefreshRate() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;

    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual bool IsAppInstalled(std::string_view id) const = 0;

    /// Opens a web page or a mail. For an empty address the player is told that there is none.
    virtual void OpenUrl(const std::string& url) = 0;
    /// Lets the player review the game in the store, whose page for it is `storePage`.
    virtual void RequestStoreReview(const std::string& storePage) = 0;
    /// Closes the game after this frame.
    virtual void Quit() = 0;
};

}  // namespace platform
