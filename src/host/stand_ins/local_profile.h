#pragma once

#include <filesystem>
#include <map>

#include "host/stand_ins/journal.h"
#include "platform/game_services.h"

namespace host {

/// What a player has achieved, by id.
struct Records {
    std::map<std::string, std::int64_t, std::less<>> bestScores;
    std::map<std::string, double, std::less<>> progress;  ///< In percent.

    bool IsUnlocked(std::string_view achievement) const;
};

/// Game services without a server: one player, whose records are kept in a file.
class LocalProfile : public platform::GameServices {
public:
    LocalProfile(std::filesystem::path file, Journal journal);

    bool IsAvailable() const override { return true; }
    bool IsSignedIn() const override { return signedIn_; }
    void SignIn() override { ++signInsDue_; }
    std::string UserName() const override { return "Player"; }

    void ReportScore(std::string_view leaderboard, std::int64_t score) override;
    void ReportProgress(std::string_view achievement, double percent) override;
    void ShowLeaderboards() override { onShowLeaderboards(); }
    void ShowAchievements() override { onShowAchievements(); }

    /// Between frames: answers the requests to sign in.
    void Poll();
    const Records& Kept() const { return records_; }

    std::function<void()> onShowLeaderboards;
    std::function<void()> onShowAchievements;

private:
    void Save(bool changed);

    std::filesystem::path file_;
    Journal journal_;
    Records records_;
    int signInsDue_ = 0;
    bool signedIn_ = false;
    bool unsaved_ = false;
};

}  // namespace host
