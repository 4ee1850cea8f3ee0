#pragma once

#include <array>

#include "menu/rules/bonus_economy.h"
#include "services/statistics_panel.h"

namespace menu {

/// The last seven days: what each one earned, and the balance that it ended with.
services::MoneyGraphs GetGraphReady(platform::Engine& engine);

/// The figures of all the player's games.
std::array<services::Statistic, 12> LifetimeStatistics(platform::Engine& engine, LanguageIndex language);

struct ResetChoices {
    bool stats = false;
    bool level = false;
    bool cash = false;
};

/// Returns the chosen groups of stored values to those of a new player.
void ApplyResets(services::DataScript& data, BonusEconomy& economy, ResetChoices choices);

}  // namespace menu
