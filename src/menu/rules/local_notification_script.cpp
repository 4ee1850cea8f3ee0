/*
 * Schedules the local reminders for the daily and the spin bonus. Start asks for permission once
 * per run, and the answer, which arrives later, is stored in DataScript before the daily set is
 * replaced. Both kinds of reminder pass MayRemind first and end in ScheduleLocalNotification,
 * which adds the title in the stored language. Test settings shorten the delays but leave the path
 * the same.
 */
#include "menu/rules/local_notification_script.h"

#include "menu/rules/bonus_economy.h"
#include "services/number_text.h"
#include "services/reminder_ids.h"

namespace menu {
namespace {

using namespace std::chrono_literals;
using platform::NotificationPermission;
using services::DataScript;

constexpr Localized kTitle{"Yirmibir!",  "Blackjack!", "¡Blackjack!", "Blackjack!",
                           "Blackjack!", "Блэкджек!",  "二十一点！",  "ブラックジャック！"};
/// The amount, and the level.
constexpr Localized kDailyBody{
    "🎁 Günlük özel bonusun geldi!",
    "🎁 Your special daily bonus is here! Tap to collect!",
    "🎁 ¡Tu bono diario de $%1 ya está aquí!",
    "🎁 O Bónus Diário de $%1 Chegou!",
    "🎁 Votre Bonus Quotidien De $%1 Est Arrivé!",
    "🎁 Ваш Ежедневный Бонус $%1 %2-го Уровня Уже Здесь!",
    "🎁 您的%1美元每日%2级奖励已经到位！",
    "🎁 レベル%2で毎日%1ドル受け取れます！",
};
constexpr Localized kSpinBody{
    "🎁 Çevirme bonusun hazır!",        "🎁 Your spin bonus is ready!",
    "🎁 Su bono de giro está listo!",   "🎁 Seu bônus de giro está pronto!",
    "🎁 Votre bonus de spin est prêt!", "🎁 Ваша спина бонус готов!",
    "🎁 你的旋转奖金准备好了！",        "🎁 あなたのスピンボーナスは準備ができています！",
};

using DailyDelays = std::array<std::chrono::seconds, services::kDailyReminderIds.size()>;
// One delay for each id, in the same order. An id left without one would get 0 seconds, which
// ScheduleLocalNotification drops.
constexpr DailyDelays kDailyDelays{24h, 72h, 168h};
constexpr DailyDelays kTestingDailyDelays{1min, 2min, 3min};
constexpr auto kTestingSpinDelay = 30s;

bool SwitchedOff(const DataScript& data) {
    return data.GetEngine().prefs.GetInt(key::kNotificationsDisabled) != 0;
}

// Two separate consents: the system's permission, and the player's own switch in the preferences.
bool MayRemind(const DataScript& data) {
    return data.notificationsAllowed && !SwitchedOff(data);
}

void ScheduleLocalNotification(platform::Engine& engine, std::string_view id, std::string_view body,
                               std::chrono::seconds delay) {
    if (delay <= 0s) return;
    // The language is read from the preferences at the time of scheduling. A text already
    // scheduled keeps the language it was made in.
    const std::string_view title = kTitle[services::StoredLanguage(engine.prefs)];
    engine.notifications.Schedule(
        {std::string(id), std::string(title), std::string(body), "bing.wav", "ic_launcher", delay});
}

std::string DailyBody(const DataScript& data) {
    const platform::Engine& engine = data.GetEngine();
    const int level = engine.prefs.GetInt(key::kLevel);
    const bool wednesday = platform::Date::Of(engine.device.Now()).weekday == std::chrono::Wednesday;
    // The base is 500, or 1000 on a Wednesday, before level and game count scale it.
    const Money amount =
        services::BonusPayout(wednesday ? 2 * kDailyBonus : kDailyBonus, level, data.gameCount);
    return Fill(kDailyBody[services::StoredLanguage(engine.prefs)],
                {services::GroupedNumber(amount, engine.device.UserLocale()), std::to_string(level)});
}

// Takes nothing but the data, so the permission callback can run it after the script is gone.
void ScheduleNotification(const DataScript& data) {
    if (!MayRemind(data)) return;
    platform::Engine& engine = data.GetEngine();
    engine.notifications.RemoveDelivered();
    // The old set goes first, so the delays count from this visit: a player who starts the game
    // again within a day pushes the first reminder back to 24 hours from then.
    services::CancelDailyReminders(engine.notifications);
    const DailyDelays& delays = data.settings.notificationTesting ? kTestingDailyDelays : kDailyDelays;
    for (std::size_t i = 0; i < delays.size(); ++i) {
        ScheduleLocalNotification(engine, services::kDailyReminderIds[i], DailyBody(data), delays[i]);
    }
}

}  // namespace

void LocalNotificationScript::Start() {
    // Stands before the launch check, so switching reminders off takes effect on any visit to the
    // menu and not just the first.
    if (SwitchedOff(data_)) services::CancelAllReminders(engine_.notifications);
    if (!data_.justLaunched) return;
    engine_.notifications.RemoveDelivered();
    // The answer may come after the menu has gone.
    engine_.notifications.RequestPermission(
        [data = platform::Ref<DataScript>(data_)](NotificationPermission answer) {
            // The reference tests false once the data has been destroyed; a plain reference or a
            // captured this could dangle by then.
            if (!data) return;
            // Must be set before ScheduleNotification, which reads it through MayRemind.
            // Provisional permission counts as consent.
            data->notificationsAllowed =
                answer == NotificationPermission::Authorized || answer == NotificationPermission::Provisional;
            ScheduleNotification(*data.Get());
        });
}

void LocalNotificationScript::ScheduleSpinBonusNotification(std::chrono::seconds until) {
    if (!MayRemind(data_)) return;
    engine_.notifications.Cancel(services::kSpinReminderId);
    ScheduleLocalNotification(engine_, services::kSpinReminderId,
                              kSpinBody[services::StoredLanguage(engine_.prefs)],
                              data_.settings.notificationTesting ? kTestingSpinDelay : until);
}

}  // namespace menu
