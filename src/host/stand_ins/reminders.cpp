/*
 * Holds reminders by id in pending_ and mirrors them in a JSON file. Schedule and Cancel change
 * memory and set changed_; Poll answers permission requests, shows what is due and then saves once
 * for all changes.
 */
#include "host/stand_ins/reminders.h"

#include <utility>

#include "host/storage/json_file.h"

namespace host {

using Json = nlohmann::ordered_json;

Reminders::Reminders(std::filesystem::path file, Notifier& notifier, Clock now)
    : file_(std::move(file)), notifier_(notifier), now_(std::move(now)) {
    ReadJsonFile(file_, [this](const Json& stored) {
        for (const Json& entry : stored) {
            if (!entry.at("due").is_number_integer()) continue;
            const std::chrono::sys_seconds due(std::chrono::seconds(entry.at("due").get<std::int64_t>()));
            const platform::Notification notification{entry.at("id"), entry.at("title"), entry.at("body"),
                                                      entry.at("sound"), entry.at("icon")};
            // An entry dropped here stays in the file until the next save, and is passed over
            // again at a launch before that.
            if (due > now_()) pending_[notification.id] = {notification, due};
        }
    });
}

void Reminders::RequestPermission(std::function<void(platform::NotificationPermission)> answer) {
    asking_.push_back(std::move(answer));
}

void Reminders::Schedule(const platform::Notification& notification) {
    // Comes before the check of the delay, so that a reminder with no time left still removes the
    // earlier one of its id.
    Cancel(notification.id);
    if (notification.delay.count() <= 0) return;
    pending_[notification.id] = {notification, now_() + notification.delay};
    changed_ = true;
}

void Reminders::Cancel(std::string_view id) {
    if (pending_.erase(std::string(id)) > 0) changed_ = true;
}

void Reminders::Poll() {
    // The list is emptied before the calls, since an answer may ask again and add to it. What an
    // answer schedules is saved in this same Poll.
    for (const auto& answer : std::exchange(asking_, {}))
        answer(platform::NotificationPermission::Authorized);
    DeliverDue();
    if (std::exchange(changed_, false)) Save();
}

void Reminders::DeliverDue() {
    const auto delivered = std::erase_if(pending_, [this, now = now_()](const auto& entry) {
        if (entry.second.due > now) return false;
        // Runs while pending_ is being walked, so a Notifier must not schedule or cancel this
        // reminder from Show.
        notifier_.Show(entry.second.notification);
        return true;
    });
    if (delivered > 0) changed_ = true;
}

void Reminders::Save() const {
    Json stored = Json::array();
    for (const auto& [id, pending] : pending_) {
        const platform::Notification& notification = pending.notification;
        stored.push_back({{"id", id},
                          {"due", pending.due.time_since_epoch().count()},
                          {"title", notification.title},
                          {"body", notification.body},
                          {"sound", notification.sound},
                          {"icon", notification.largeIcon}});
    }
    WriteJsonFile(file_, stored);
}

}  // namespace host
