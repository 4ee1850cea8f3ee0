#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace test {

/// Every service of a host, in memory. Its fields are what a test sets and looks at.
class FakeHost : public platform::PreferenceStore,
                 public platform::TextMeasurer,
                 public platform::Audio,
                 public platform::Http,
                 public platform::Ads,
                 public platform::Analytics,
                 public platform::GameServices,
                 public platform::Notifications,
                 public platform::Device {
public:
    // The world outside.
    platform::LocalTime now = *platform::ParseDateTime("2026-03-04 12:00:00");
    platform::Locale locale;
    bool online = true;
    bool videoReady = true;
    bool canSignIn = true;
    bool storeWorks = true;
    platform::NotificationPermission permission = platform::NotificationPermission::Authorized;
    std::set<std::string, std::less<>> installedApps;
    std::map<std::string, platform::HttpRequest> web;  ///< By URL; any other fails.

    // What the game has done.
    platform::PreferenceValues stored;
    /// In order: "sound soundDeal1", "analytics All In (Bet)", "achievement win", "score chips 5000",
    /// "url https://...", "reminder day1 86400", "get https://...", "video", "sign in", "leaderboards",
    /// "achievements", "review", "quit".
    std::vector<std::string> events;
    std::vector<platform::AnalyticsEvent> analyticsEvents;
    std::map<std::string, platform::Notification, std::less<>> reminders;
    bool signedIn = false;
    bool adConsent = false;
    float volume = 1;

    platform::Platform AsPlatform() {
        return {*this, *this, *this, *this, *this, *this, *this, *this, *this};
    }
    /// Delivers the answers that are due, as a host does between frames.
    void Poll();
    /// The player has watched the video to its end.
    void FinishVideo() { onRewarded(); }
    int Count(std::string_view event) const;

    platform::PreferenceValues Load() override { return stored; }
    bool Commit(const platform::PreferenceChanges& changes) override;
    void Sync() override {}

    float TextHeight(std::string_view text, const platform::TextStyle& style, float width,
                     std::string_view) override;

    void Load(std::string_view) override {}
    void Play(std::string_view name) override { Note("sound ", name); }
    void Stop(std::string_view) override {}
    bool IsPlaying(std::string_view) const override { return false; }
    void SetVolume(float level) override { volume = level; }

    std::shared_ptr<const platform::HttpRequest> Get(const std::string& url) override;

    void SetConsent(bool consent) override { adConsent = consent; }
    void Start(std::string_view) override {}
    void SetPaused(bool) override {}
    void HideBanner() override {}
    bool IsRewardedVideoAvailable() const override { return videoReady; }
    void ShowRewardedVideo() override { Note("video"); }

    void Send(const platform::AnalyticsEvent& event) override;
    std::string ExternalUserId() override { return "test-id"; }

    bool IsAvailable() const override { return true; }
    bool IsSignedIn() const override { return signedIn; }
    void SignIn() override;
    std::string UserName() const override { return "Tester"; }
    void ReportScore(std::string_view leaderboard, std::int64_t score) override;
    void ReportProgress(std::string_view achievement, double) override { Note("achievement ", achievement); }
    void ShowLeaderboards() override { Note("leaderboards"); }
    void ShowAchievements() override { Note("achievements"); }

    void RequestPermission(std::function<void(platform::NotificationPermission)> answer) override;
    void Schedule(const platform::Notification& notification) override;
    void Cancel(std::string_view id) override { reminders.erase(std::string(id)); }
    void RemoveDelivered() override {}

    platform::LocalTime Now() const override { return now; }
    const platform::Locale& UserLocale() const override { return locale; }
    bool IsOnline() const override { return online; }
    int RefreshRate() const override { return 60; }
    void SetTargetFrameRate(int) override {}
    std::string Model() const override { return "Test model"; }
    std::string OperatingSystem() const override { return "Test OS"; }
    std::string AppVersion() const override { return "1.0"; }
    bool IsAppInstalled(std::string_view id) const override { return installedApps.contains(id); }
    void OpenUrl(const std::string& url) override { Note("url ", url); }
    void RequestStoreReview(const std::string&) override { Note("review"); }
    void Quit() override { Note("quit"); }

    /// As when the game's process ends: the sign-in and the answers under way are gone.
    void EndRun();

private:
    void Note(std::string_view what, std::string_view detail = {}) {
        events.push_back(std::string(what).append(detail));
    }

    std::vector<std::function<void()>> due_;
};

}  // namespace test
