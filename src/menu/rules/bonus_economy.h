#pragma once

#include <functional>

#include "menu/vocabulary.h"
#include "services/data_script.h"

namespace menu {

// The bases of the bonuses, which `BonusEconomy::Payout` multiplies.
inline constexpr Money kDailyBonus = 500;
inline constexpr Money kFridayBonus = 1000;
inline constexpr Money kHolidayBonus = 2500;
inline constexpr Money kPromoBonus = 5000;
inline constexpr Money kSiblingGameBonus = 10'000;

/// The bankroll of a new player.
inline constexpr Money kFirstStake = 100;

struct DailyBonus {
    Money bonus = 0;                  ///< 0 if today's has been offered before.
    std::string_view specialMessage;  ///< The greeting, on a holiday.
    bool friday = false;
};

/// Every way in which the menu pays chips.
class BonusEconomy {
public:
    /// `onEarned` is called for each bonus that `GiveBonus` has credited.
    BonusEconomy(services::DataScript& data, std::function<void()> onEarned);

    /// As it was when the menu started; 1 until it has been read.
    int currentLevel = 1;
    Money earnedBonusAmount = 0;
    /// The maker has games that the player lacks.
    bool showInstallTip = false;
    DailyBonus daily;

    /// Once start-up has stored a new player's level.
    void ReadLevel();
    Money Balance() const;
    Money Payout(Money baseBonus) const;
    void GiveBonus(Money baseBonus);

    /// Fills `daily`. A day has one offer, whether or not it is collected.
    void OfferDailyBonus(LanguageIndex language);
    void CollectDailyBonus();
    /// Counts the maker's other games that are installed, and pays once for each.
    void CheckGames();
    void OnVideoFinished();
    void OfferwallBonus(int bonusCredits);
    /// Pays for a promo code.
    void WaitAndCelebrate();
    /// Stakes a player who has never played, and drops the day records that no graph shows any more.
    void PrepareForTable();

private:
    void Credit(Money amount);
    void CleanStats();

    services::DataScript& data_;
    platform::Engine& engine_;
    platform::Preferences& prefs_;
    std::function<void()> onEarned_;
};

}  // namespace menu
