/*
 * Answers the game's questions about its device from the system and GLib, and passes links to the
 * desktop after a check of their form.
 */
#include "host/stand_ins/desktop_device.h"

#include <glib.h>
#include <sys/utsname.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host/handle.h"

namespace host {
namespace {

bool CanBeOpened(std::string_view url) {
    for (const std::string_view scheme : {"https://", "mailto:"}) {
        if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '?';
    }
    return false;
}

}  // namespace

std::string DesktopDevice::Model() const {
    utsname system{};
    uname(&system);
    return std::string("PC (") + system.machine + ")";
}

std::string DesktopDevice::OperatingSystem() const {
    const Handle<char, g_free> name(g_get_os_info(G_OS_INFO_KEY_PRETTY_NAME));
    return name ? name.get() : "Linux";
}

std::string DesktopDevice::AppVersion() const {
    return BLACKJACK_VERSION;
}

bool DesktopDevice::IsAppInstalled(std::string_view id) const {
    std::vector<std::filesystem::path> folders{g_get_user_data_dir()};
    for (const char* const* folder = g_get_system_data_dirs(); *folder; ++folder)
        folders.emplace_back(*folder);
    // The user's own folder is searched first. With an error code, a folder that cannot be read
    // counts as one without the entry instead of throwing.
    return std::ranges::any_of(folders, [&](const std::filesystem::path& folder) {
        std::error_code unreadable;
        return is_regular_file(folder / "applications" / (std::string(id) + ".desktop"), unreadable);
    });
}

void DesktopDevice::OpenUrl(const std::string& url) {
    // A refused address never reaches the desktop; both kinds of failure end in the same callback.
    if (!CanBeOpened(url) || !desktop_.OpenLink(url)) onDeadLink();
}

}  // namespace host
