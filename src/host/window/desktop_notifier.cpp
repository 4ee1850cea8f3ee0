/*
 * Plays a reminder's sound at once and leaves the slow talk with the desktop to detached threads.
 * These share one Board, created by the first reminder, whose mutex lets them in one at a time.
 * Each thread holds its own reference to the Board, so the last to let go frees it.
 */
#include "host/window/desktop_notifier.h"

#include <libnotify/notify.h>

#include <mutex>
#include <thread>

#include "host/handle.h"
#include "host/window/icon.h"

namespace host {
namespace {

void SetIcon(NotifyNotification* shown, const std::vector<std::uint8_t>& icon) {
    if (icon.empty()) return;
    // The bytes are copied here and the picture keeps its own reference to them, so both handles
    // may let go on return. The icon must hold kIconSide rows of kIconSide * 4 bytes.
    const Handle<GBytes, g_bytes_unref> bytes(g_bytes_new(icon.data(), icon.size()));
    const Handle<GdkPixbuf, g_object_unref> picture(gdk_pixbuf_new_from_bytes(
        bytes.get(), GDK_COLORSPACE_RGB, /*has_alpha=*/true, 8, kIconSide, kIconSide, kIconSide * 4));
    notify_notification_set_image_from_pixbuf(shown, picture.get());
}

}  // namespace

/// What is on the desktop. Each errand to it runs on a thread of its own, which may outlive the notifier.
struct DesktopNotifier::Board {
    // Guards `shown` and also keeps the calls to libnotify from overlapping.
    std::mutex mutex;
    std::vector<Handle<NotifyNotification, g_object_unref>> shown;

    void Show(const platform::Notification& notification, const std::vector<std::uint8_t>& icon) {
        const std::lock_guard lock(mutex);
        if (!notify_is_initted() && !notify_init("Blackjack")) return;
        NotifyNotification* added =
            notify_notification_new(notification.title.c_str(), notification.body.c_str(), nullptr);
        // The list owns the notification from here on, so removing it after a failure also
        // releases it. The lock ensures that it is still the last one then.
        shown.emplace_back(added);
        SetIcon(added, icon);
        // The notifier has played the game's own sound already.
        notify_notification_set_hint(added, "suppress-sound", g_variant_new_boolean(true));
        if (!notify_notification_show(added, nullptr)) shown.pop_back();
    }

    void Clear() {
        const std::lock_guard lock(mutex);
        for (const auto& each : shown) notify_notification_close(each.get(), nullptr);
        shown.clear();
    }
};

void DesktopNotifier::Show(const platform::Notification& notification) {
    audio_.Play(notification.sound);
    if (!board_) board_ = std::make_shared<Board>();
    // The thread gets its own copy of the notification, as the caller's may be gone before it
    // runs. The icon is painted here, on the calling thread.
    std::thread(&Board::Show, board_, notification, PaintIcon(notification.largeIcon)).detach();
}

void DesktopNotifier::RemoveShown() {
    if (board_) std::thread(&Board::Clear, board_).detach();
}

}  // namespace host
