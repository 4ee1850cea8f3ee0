#pragma once

#include "platform/routine.h"
#include "services/data_script.h"

/// The two text files on the maker's web host. Each is asked for once a launch, and failure is silent.
namespace services {

/// Fills `promoCodes` and `promoCodesEnabled`.
platform::Routine GetPromoCodes(DataScript& data);
/// Raises "AvailableGameCount" to the length of the list of the maker's games.
platform::Routine GetGames(DataScript& data);

}  // namespace services
