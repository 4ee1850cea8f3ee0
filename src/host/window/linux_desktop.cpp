#include "host/window/linux_desktop.h"

#include <SDL.h>
#include <glib.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <ctime>

#include "host/handle.h"

namespace host {
namespace {

constexpr int kUsualRefreshRate = 60;
/// The game asks in every frame of some screens.
constexpr std::chrono::seconds kNetworkCheckInterval{2};

/// From the environment and not from `setlocale`, which knows only the locales that are installed.
platform::Locale LocaleFor(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* name = std::getenv(variable);
        if (name && *name) return platform::Locale::FromName(name);
    }
    return {};
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Handle<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        if ((each->ifa_flags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP) return true;
    }
    return false;
}

}  // namespace

LinuxDesktop::LinuxDesktop() : locale_(LocaleFor("LC_NUMERIC")) {
    locale_.language = LocaleFor("LC_MESSAGES").language;
}

platform::LocalTime LinuxDesktop::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return platform::LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
}

bool LinuxDesktop::IsOnline() const {
    if (const auto now = std::chrono::steady_clock::now(); now >= nextNetworkCheck_) {
        online_ = HasNetwork();
        nextNetworkCheck_ = now + kNetworkCheckInterval;
    }
    return online_;
}

int LinuxDesktop::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(display, &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

bool LinuxDesktop::OpenLink(const std::string& url) {
    // SDL reports success even if the program that it hands links to does not exist.
    const Handle<char, g_free> opener(g_find_program_in_path("xdg-open"));
    return opener && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace host
