#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class NotificationPermission { NotDetermined, Denied, Authorized, Provisional };

struct Notification {
    std::string id;
    std::string title;
    std::string body;
    std::string sound;
    std::string largeIcon;
    std::chrono::seconds delay{};
};

/// Reminders that the device shows after a while, once each.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// `answer` is called between frames, later.
    virtual void RequestPermission(std::function<void(NotificationPermission)> answer) = 0;
    /// Takes the place of a pending one with the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(std::string_view id) = 0;
    virtual void RemoveDelivered() = 0;
};

}  // namespace platform
