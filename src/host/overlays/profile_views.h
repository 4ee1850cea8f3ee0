#pragma once

#include <memory>

#include "host/overlays/view.h"
#include "host/stand_ins/local_profile.h"

namespace host {

/// The player's best score on each leaderboard.
std::unique_ptr<View> LeaderboardsView(const ViewContext& context, const Records& records);
/// All achievements, the unlocked ones first.
std::unique_ptr<View> AchievementsView(const ViewContext& context, const Records& records);

}  // namespace host
