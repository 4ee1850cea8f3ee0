#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct AuthResult {
    bool signedIn = false;
    std::string error;
};

/// The player's profile with its leaderboards and achievements. Reports are not answered.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    /// Returns at once; `onAuthStatusChange` brings the result.
    virtual void SignIn() = 0;
    virtual std::string UserName() const = 0;

    virtual void ReportScore(std::string_view leaderboard, std::int64_t score) = 0;
    virtual void ReportProgress(std::string_view achievement, double percent) = 0;
    /// The best scores of all time.
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;

    /// Called between frames.
    std::function<void(const AuthResult&)> onAuthStatusChange;
};

}  // namespace platform
