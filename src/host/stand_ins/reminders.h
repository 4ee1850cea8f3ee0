#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/notifications.h"

namespace host {

/// Where reminders are shown.
class Notifier {
public:
    virtual ~Notifier() = default;

    virtual void Show(const platform::Notification& notification) = 0;
    virtual void RemoveShown() = 0;
};

/// Keeps reminders in a file, one for each id, and shows those that fall due while the game runs. One that
/// is overdue at the launch, or when it is scheduled, is dropped: the player is here already.
class Reminders : public platform::Notifications {
public:
    using Clock = std::function<std::chrono::sys_seconds()>;

    Reminders(std::filesystem::path file, Notifier& notifier, Clock now);

    void RequestPermission(std::function<void(platform::NotificationPermission)> answer) override;
    void Schedule(const platform::Notification& notification) override;
    void Cancel(std::string_view id) override;
    void RemoveDelivered() override { notifier_.RemoveShown(); }

    /// Between frames, and now and then while there are none.
    void Poll();

private:
    struct Pending {
        platform::Notification notification;
        std::chrono::sys_seconds due;
    };

    void DeliverDue();
    void Save() const;

    std::filesystem::path file_;
    Notifier& notifier_;
    Clock now_;
    std::map<std::string, Pending> pending_;
    std::vector<std::function<void(platform::NotificationPermission)>> asking_;
    bool changed_ = false;
};

}  // namespace host
