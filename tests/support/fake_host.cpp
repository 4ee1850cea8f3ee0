/*
 * Stands in for the platform by keeping a store, a web and a log of events in memory. Downloads,
 * sign-ins and permission requests are not answered at once: they queue a function in `due_`,
 * which runs at the next Poll, so the game meets the same delay as on a device.
 */
#include "support/fake_host.h"

#include <algorithm>

#include "platform/rich_text.h"

namespace test {

void FakeHost::Poll() {
    // The queue is emptied before the answers run, so an answer that asks for something new adds
    // to the next Poll and not to the list being walked.
    for (const auto& answer : std::exchange(due_, {})) answer();
}

void FakeHost::EndRun() {
    due_.clear();
    signedIn = false;
}

int FakeHost::Count(std::string_view event) const {
    return static_cast<int>(std::ranges::count(events, event));
}

bool FakeHost::Commit(const platform::PreferenceChanges& changes) {
    if (!storeWorks) return false;
    for (const auto& [key, value] : changes) {
        // Erased first because emplace would keep an old value. A change without a value is a
        // removal.
        stored.erase(key);
        if (value) stored.emplace(key, *value);
    }
    return true;
}

float FakeHost::TextHeight(std::string_view text, const platform::TextStyle& style, float width,
                           std::string_view) {
    const std::string plain = platform::WithoutTags(text);
    // Takes a character as half the font size wide: 40 characters of size 20 in a width of 200
    // wrap twice, making three lines and a height of 72.
    const float wraps = static_cast<float>(plain.size()) * style.size / 2 / std::max(width, 1.0f);
    return (static_cast<float>(std::ranges::count(plain, '\n')) + 1 + std::floor(wraps)) * style.size * 1.2f;
}

std::shared_ptr<const platform::HttpRequest> FakeHost::Get(const std::string& url) {
    Note("get ", url);
    auto request = std::make_shared<platform::HttpRequest>();
    due_.emplace_back([this, url, request] {
        *request = web.contains(url) ? web.at(url) : platform::HttpRequest{.error = "404"};
        request->done = true;
    });
    return request;
}

void FakeHost::Send(const platform::AnalyticsEvent& event) {
    Note("analytics ", event.name);
    analyticsEvents.push_back(event);
}

void FakeHost::SignIn() {
    Note("sign in");
    due_.emplace_back([this] {
        signedIn = canSignIn;
        onAuthStatusChange({signedIn, signedIn ? "" : "refused"});
    });
}

void FakeHost::ReportScore(std::string_view leaderboard, std::int64_t score) {
    Note("score ", std::string(leaderboard) + ' ' + std::to_string(score));
}

void FakeHost::RequestPermission(std::function<void(platform::NotificationPermission)> answer) {
    due_.emplace_back([this, answer = std::move(answer)] { answer(permission); });
}

void FakeHost::Schedule(const platform::Notification& notification) {
    Note("reminder ", notification.id + ' ' + std::to_string(notification.delay.count()));
    reminders[notification.id] = notification;
}

}  // namespace test
