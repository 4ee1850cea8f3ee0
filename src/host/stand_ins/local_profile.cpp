/*
 * Keeps one player's best scores and achievement progress in memory and in a JSON file. Reports
 * pass through Raise, which finds out whether a record changed, and then Save, which writes if so.
 */
#include "host/stand_ins/local_profile.h"

#include <utility>

#include "host/storage/json_file.h"

namespace host {
namespace {

constexpr double kComplete = 100;

/// Keeps the higher of the old and the new value, and tells whether that is the new one.
template <typename Map>
bool Raise(Map& best, std::string_view id, typename Map::mapped_type value) {
    const auto [entry, added] = best.try_emplace(std::string(id), value);
    // A first report counts as a change even if it is 0. After 5000, another 5000 or a 4000
    // changes nothing.
    if (!added && value <= entry->second) return false;
    entry->second = value;
    return true;
}

}  // namespace

bool Records::IsUnlocked(std::string_view achievement) const {
    const auto found = progress.find(achievement);
    return found != progress.end() && found->second >= kComplete;
}

LocalProfile::LocalProfile(std::filesystem::path file, Journal journal)
    : file_(std::move(file)), journal_(std::move(journal)) {
    ReadJsonFile(file_, [this](const nlohmann::ordered_json& stored) {
        for (const auto& score : stored.at("scores").items()) {
            // Skips just this score; a string converted here would throw, and the whole file would
            // be set aside.
            if (score.value().is_number_integer()) Raise(records_.bestScores, score.key(), score.value());
        }
        stored.at("achievements").get_to(records_.progress);
    });
}

void LocalProfile::ReportScore(std::string_view leaderboard, std::int64_t score) {
    journal_("score " + std::string(leaderboard) + " " + std::to_string(score));
    Save(Raise(records_.bestScores, leaderboard, score));
}

void LocalProfile::ReportProgress(std::string_view achievement, double percent) {
    journal_("achievement " + std::string(achievement));
    Save(Raise(records_.progress, achievement, percent));
}

void LocalProfile::Save(bool changed) {
    // After a failed write, unsaved_ makes the next report try again, even one that raises
    // nothing.
    if (!changed && !unsaved_) return;
    unsaved_ = !WriteJsonFile(file_, {{"scores", records_.bestScores}, {"achievements", records_.progress}});
}

void LocalProfile::Poll() {
    // The count is taken first, so a SignIn from within the callback waits for the next Poll.
    for (int due = std::exchange(signInsDue_, 0); due > 0; --due) {
        signedIn_ = true;
        if (onAuthStatusChange) onAuthStatusChange({.signedIn = true});
    }
}

}  // namespace host
