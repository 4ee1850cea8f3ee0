#pragma once

#include <span>
#include <string_view>

#include "services/language.h"

namespace host {

struct Achievement {
    std::string_view id;
    services::Localized title;
    services::Localized task;
    int number = 0;  ///< What "%1" in the task stands for.
};

/// Every achievement that the game reports.
std::span<const Achievement> AllAchievements();

}  // namespace host
