/*
 * Checks which reminders the menu leaves with the host, and when. Each test fixes the stored
 * values, launches, and goes through ComeBackToMenu to have the menu built a second time within
 * the same run. The host keeps its reminders by name, so a test can read their text and delay or
 * see that they are gone.
 */
#include "menu/menu_rig.h"

namespace test {
namespace {

using namespace std::chrono_literals;

class MenuReminders : public testing::Test, public MenuRig {
protected:
    // Leaves for the card counting scene and loads the menu again without a new launch.
    void ComeBackToMenu() {
        Push("count");
        WaitForScene(services::scene::kCardCounting);
        Engine().LoadScene(services::scene::kMainMenu);
        Settle();
    }
};

TEST_F(MenuReminders, EachLaunchSetsTheDailyOnesOnceWithTheAmountOfTheDay) {
    Store(key::kLanguage, 5);
    Store(key::kLevel, 5);
    LaunchAt("2026-03-04 12:00:00");
    ComeBackToMenu();
    // The delays are 1, 3 and 7 days in seconds. A count of one shows that the return to the menu
    // did not set them again.
    for (const char* event : {"reminder day1 86400", "reminder day3 259200", "reminder day7 604800"})
        EXPECT_EQ(host.Count(event), 1) << event;
    EXPECT_EQ(host.reminders.at("day1").body, "🎁 Ваш Ежедневный Бонус $50,000 5-го Уровня Уже Здесь!");
    LaunchAt("2026-03-05 12:00:00");
    EXPECT_THAT(host.reminders.at("day1").body, testing::HasSubstr("$25,000"))
        << "only a Wednesday doubles it";
}

TEST_F(MenuReminders, TheSpinReminderIsSetOnlyForATimeStillToCome) {
    // The reminder falls due three hours after the stored time, at 13:00. At noon that is just
    // under 60 minutes away; an hour later it has passed, and the reminder must be gone.
    Store(key::kSpinBonusTime, "2026-03-04 10:00:00");
    LaunchAt("2026-03-04 12:00:00");
    ComeBackToMenu();
    EXPECT_GT(host.reminders.at("spin").delay, 59min);
    EXPECT_LT(host.reminders.at("spin").delay, 60min);
    host.now += 1h;
    ComeBackToMenu();
    EXPECT_FALSE(host.reminders.contains("spin"));
}

TEST_F(MenuReminders, SwitchedOffTheyAreCancelledAndWithoutPermissionNeverSet) {
    Store(key::kSpinBonusTime, "2026-03-04 11:00:00");
    Launch();
    ComeBackToMenu();
    // Makes sure there is something to cancel, or the empty sets below would prove nothing.
    ASSERT_EQ(host.reminders.size(), 4U);

    Store(key::kNotificationsDisabled, 1);
    Launch();
    ComeBackToMenu();
    EXPECT_THAT(host.reminders, testing::IsEmpty());

    // Switched on again, so that the denied permission alone can keep the set empty.
    Store(key::kNotificationsDisabled, 0);
    host.permission = platform::NotificationPermission::Denied;
    Launch();
    ComeBackToMenu();
    EXPECT_THAT(host.reminders, testing::IsEmpty());
}

}  // namespace
}  // namespace test
