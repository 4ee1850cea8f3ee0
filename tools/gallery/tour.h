#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/keys.h"
#include "services/money.h"

namespace gallery {

class Player;
using Step = std::function<void(Player&)>;

struct Shot {
    std::string name;
    std::vector<Step> steps;  ///< From the shot before it, or from the launch.
    float pause = 1;          ///< Seconds between the last step and the photograph.
};

struct Stored {
    services::key::Key key;
    int value;
};

/// One launch of the game, and the photographs that are taken on the way.
struct Tour {
    std::vector<Stored> stored;  ///< Where this player differs from a regular one.
    services::Money chips = 24'680;
    std::string_view now = "2026-03-04 12:00:00";
    bool offline = false;
    std::vector<Shot> shots;
};

std::vector<Tour> MenuTours();
std::vector<Tour> TableTours();
std::vector<Tour> TrainerTours();

}  // namespace gallery
