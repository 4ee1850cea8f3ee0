#pragma once

#include <chrono>

#include "host/stand_ins/desktop_device.h"

namespace host {

/// The player's real clock, locale, network and browser.
class LinuxDesktop : public Desktop {
public:
    LinuxDesktop();

    platform::LocalTime Now() const override;
    const platform::Locale& UserLocale() const override { return locale_; }
    /// Whether a network interface other than loopback is up.
    bool IsOnline() const override;
    int RefreshRate() const override;
    bool OpenLink(const std::string& url) override;

    /// SDL's number for the display that shows the window.
    int display = 0;

private:
    platform::Locale locale_;
    mutable bool online_ = false;
    mutable std::chrono::steady_clock::time_point nextNetworkCheck_;
};

}  // namespace host
