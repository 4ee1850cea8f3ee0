#pragma once

#include <span>
#include <string_view>

#include "platform/world.h"
#include "services/cards.h"

/// For the driver and the tests; the game itself never stacks a shoe this way.
namespace stacking {

/// "A", "2" to "10", "J", "Q" or "K".
std::string_view RankName(services::Rank rank);
/// Throws `std::invalid_argument` for any other word than those.
services::Rank ParseRank(std::string_view word);

/// Gives the next cards of the table's shoe, or of the trainer's deck, these ranks. False, with nothing
/// changed, if the scene has neither or too few cards are left.
bool StackShoe(platform::World& world, std::span<const services::Rank> ranks);

}  // namespace stacking
