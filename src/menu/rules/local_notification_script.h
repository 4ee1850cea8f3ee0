#pragma once

#include <chrono>

#include "services/data_script.h"

namespace menu {

/// Calls the player back. On the first visit of a run it asks for permission and sets the reminders of the
/// daily bonus. With reminders switched off it sets none, and cancels those that are pending.
class LocalNotificationScript : public platform::Behaviour {
public:
    LocalNotificationScript(platform::Object& object, services::DataScript& data)
        : Behaviour(object), data_(data) {}

    /// Replaces the pending one; a time that has passed only cancels it.
    void ScheduleSpinBonusNotification(std::chrono::seconds until);

private:
    void Start() override;

    services::DataScript& data_;
};

}  // namespace menu
