#pragma once

#include <array>
#include <string_view>

#include "platform/notifications.h"

namespace services {

inline constexpr std::array<std::string_view, 3> kDailyReminderIds{"day1", "day3", "day7"};
inline constexpr std::string_view kSpinReminderId = "spin";
/// Only older versions scheduled it.
inline constexpr std::string_view kRetiredReminderId = "day5";

inline void CancelDailyReminders(platform::Notifications& notifications) {
    for (const std::string_view id : kDailyReminderIds) notifications.Cancel(id);
    notifications.Cancel(kRetiredReminderId);
}

/// For when the player has switched reminders off.
inline void CancelAllReminders(platform::Notifications& notifications) {
    CancelDailyReminders(notifications);
    notifications.Cancel(kSpinReminderId);
}

}  // namespace services
