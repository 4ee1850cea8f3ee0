#pragma once

#include "menu/rules/bonus_economy.h"

namespace menu {

enum class PromoOutcome {
    Applied,
    AlreadyUsed,
    Invalid,
    LanguageChosen,
    NoSuchLanguage,
};

/// Looks up what the player has typed, in either case, and applies it. A code of the downloaded list works
/// once on a device.
PromoOutcome RedeemPromoCode(services::DataScript& data, BonusEconomy& economy, std::string_view typed);

}  // namespace menu
