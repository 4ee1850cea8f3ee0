/*
 * Decides how many chips the menu's bonuses are worth and pays them. A base amount goes through
 * Payout, which scales it by level and game count; GiveBonus then credits it, reports it and calls
 * onEarned_. The daily bonus takes two steps instead: OfferDailyBonus works out the sum and
 * CollectDailyBonus pays it. ReadLevel and CheckGames should run before payouts, as they supply
 * the two factors.
 */
#include "menu/rules/bonus_economy.h"

#include "menu/rules/holidays.h"
#include "services/earnings.h"
#include "services/long_preference.h"
#include "services/statistics_panel.h"
#include "services/tips.h"

namespace menu {
namespace {

struct SiblingGame {
    std::string services::Settings::*id;
    key::Key installed;
};

constexpr SiblingGame kSiblingGameTable[] = {{&services::Settings::pelloraId, key::kPelloraInstalled},
                                             {&services::Settings::varnelId, key::kVarnelInstalled},
                                             {&services::Settings::ombrixId, key::kOmbrixInstalled}};

constexpr int kDaysCleaned = 30;

/// Notes today as the day of the last daily bonus; false if it was that already.
bool ClaimDay(platform::Preferences& prefs, const platform::Date& today) {
    // Year and month share one number, so March 2024 gives 202403 and the same day of another
    // month counts as new. Where no month is stored, the default below equals this one and the day
    // alone decides.
    const int month = today.year * 100 + today.month;
    // Older versions kept only the day.
    if (prefs.GetInt(key::kBonusDate) == today.day && prefs.GetInt(key::kBonusMonth, month) == month)
        return false;
    prefs.SetInt(key::kBonusDate, today.day);
    prefs.SetInt(key::kBonusMonth, month);
    return true;
}

Money BaseOf(const DailyBonus& daily) {
    // A holiday outranks a Friday, so the two bonuses never add up.
    if (!daily.specialMessage.empty()) return kHolidayBonus;
    return daily.friday ? kFridayBonus : kDailyBonus;
}

}  // namespace

BonusEconomy::BonusEconomy(services::DataScript& data, std::function<void()> onEarned)
    : data_(data), engine_(data.GetEngine()), prefs_(engine_.prefs), onEarned_(std::move(onEarned)) {}

void BonusEconomy::ReadLevel() {
    currentLevel = prefs_.GetInt(key::kLevel);
}

Money BonusEconomy::Balance() const {
    return services::StoredChips(prefs_);
}

Money BonusEconomy::Payout(Money baseBonus) const {
    return services::BonusPayout(baseBonus, currentLevel, data_.gameCount);
}

void BonusEconomy::Credit(Money amount) {
    services::AddToStoredChips(prefs_, amount);
    services::SaveEarnings(engine_, amount);
}

void BonusEconomy::GiveBonus(Money baseBonus) {
    earnedBonusAmount = Payout(baseBonus);
    Credit(earnedBonusAmount);
    // Comes after earnedBonusAmount is set and credited, so the callback finds both up to date.
    onEarned_();
    data_.SendEvent(kMonetizationEvent, "Earned Bonus Amount", "Bonus", earnedBonusAmount);
    services::SendInfo(data_);
}

void BonusEconomy::OfferDailyBonus(LanguageIndex language) {
    const auto today = platform::Date::Of(engine_.device.Now());
    // The day is used up here, before anything is collected. On a repeat visit daily keeps its
    // defaults, with a bonus of 0.
    if (!ClaimDay(prefs_, today)) return;
    daily.specialMessage = HolidayGreeting(today, language);
    daily.friday = daily.specialMessage.empty() && today.weekday == std::chrono::Friday;
    daily.bonus = Payout(BaseOf(daily));
    prefs_.SetInt(key::kTipOfTheDay, prefs_.AddToInt(key::kTipOfTheDay) % services::kTipCount);
}

void BonusEconomy::CollectDailyBonus() {
    // A balance of up to 100 is replaced, not topped up: 80 chips and a bonus of 500 make 500,
    // while 101 chips make 601.
    if (Balance() <= kFirstStake) {
        services::SetLong(prefs_, key::kChips, daily.bonus);
    } else {
        Credit(daily.bonus);
    }
    services::SendInfo(data_);
}

void BonusEconomy::CheckGames() {
    // This game counts as one. The count rises after a sibling's bonus is paid, so the first one
    // found is paid at a count of 1.
    data_.gameCount = 1;
    for (const SiblingGame& game : kSiblingGameTable) {
        if (!engine_.device.IsAppInstalled(data_.settings.*game.id)) continue;
        if (prefs_.GetInt(game.installed) == 0) {
            prefs_.SetInt(game.installed, 1);
            GiveBonus(kSiblingGameBonus);
        }
        ++data_.gameCount;
    }
    showInstallTip |= prefs_.GetInt(key::kAvailableGameCount) > data_.gameCount && data_.gameStartCount > 1 &&
                      engine_.device.IsOnline() && prefs_.GetInt(key::kPlayedOnce) != 0;
}

void BonusEconomy::OnVideoFinished() {
    services::CountWatchedVideo(data_);
    GiveBonus(services::kVideoBonus);
    prefs_.SetInt(key::kWatchedAd, 1);
    data_.ReportAchievement("backer");
}

void BonusEconomy::OfferwallBonus(int bonusCredits) {
    // GiveBonus will multiply again, so the credits are first divided by the payout of one chip:
    // 600 credits at a payout of 3 give a base of 200. The inner limit prevents a division by
    // zero, and the outer one pays at least a base of 1.
    GiveBonus(std::max<Money>(bonusCredits / std::max<Money>(Payout(1), 1), 1));
    prefs_.SetInt(key::kOfferwallCredits, 0);
}

void BonusEconomy::WaitAndCelebrate() {
    data_.ReportSocialAchievements();
    GiveBonus(kPromoBonus);
}

void BonusEconomy::PrepareForTable() {
    if (prefs_.GetInt(key::kPlayedOnce) == 0 && Balance() == 0)
        services::SetLong(prefs_, key::kChips, kFirstStake);
    CleanStats();
    services::SendInfo(data_);
}

void BonusEconomy::CleanStats() {
    // The graphs cover ages 0 to kGraphColumns - 1, so deletion starts at the first age beyond
    // them.
    for (int day = 0; day < kDaysCleaned; ++day)
        prefs_.DeleteKey(services::DailyEarningsKey(engine_.device, services::kGraphColumns + day));
}

}  // namespace menu
