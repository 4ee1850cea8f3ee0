/*
 * Runs the bonus spin as a cycle. Each frame moves the wheel, and its ticks add to the bonus while
 * one is available. Once the wheel rests and the last pulse has faded, the bonus is paid, the time
 * is stored and a routine waits out the cooldown before it makes the next spin available.
 */
#include "menu/spinning.h"

#include "menu/rules/local_notification_script.h"
#include "services/number_text.h"

namespace menu {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds kCooldown = 3h;
constexpr int kBonusPerTick = 10;
constexpr float kFactorAtTick = 1.25f;
/// The last tick's pulse is seen before the bonus is paid.
constexpr float kFactorAtEnd = 1.2f;
constexpr int kTicksForRoulette = 4;

platform::Routine CheckSpinBonus(Menu* menu) {
    // A stored time that does not parse skips the countdown, and the spin becomes available as
    // soon as the wheel rests.
    if (const auto lastBonus = platform::ParseDateTime(menu->prefs.GetString(key::kSpinBonusTime))) {
        const platform::LocalTime due = *lastBonus + kCooldown;
        std::chrono::seconds left = due - menu->engine.device.Now();
        menu->controller.Owner().Get<LocalNotificationScript>()->ScheduleSpinBonusNotification(left);
        while (left > 0s) {
            // The rest is worked out anew from the clock, so that late wake-ups do not add up. For
            // a bonus paid at 14:00, a menu opened at 16:30 starts from 1800 seconds.
            left = std::max(due - menu->engine.device.Now(), 0s);
            menu->spin.countdown = services::ClockText(left.count());
            co_await platform::Wait::Seconds(1);
        }
    }
    // A spin that began too early earns nothing.
    while (!menu->wheel.AtRest()) co_await platform::Wait::NextFrame();
    menu->spin.available = true;
}

void OnTick(Menu& menu) {
    menu.sounds.tick.Play();
    // Ticks made while a finger holds the wheel earn nothing; twelve free ones earn 120.
    if (menu.spin.available && !menu.wheel.Held() && menu.stage != MenuStage::Loading) {
        menu.spin.spinBonus += kBonusPerTick;
        menu.spin.factor = kFactorAtTick;
    }
    if (menu.wheel.SpinCount() == kTicksForRoulette) menu.data.ReportAchievement("roulette");
    menu.prefs.SetInt(key::kSpinCheckedOut, 1);
}

void EndSpinBonus(Menu& menu) {
    menu.economy.GiveBonus(menu.spin.spinBonus);
    // The reset clears the bonus, so it must follow the payment, and the time must be stored
    // before the new routine reads it.
    menu.spin = {};
    menu.prefs.SetString(key::kSpinBonusTime, platform::FormatDateTime(menu.engine.device.Now()));
    StartSpinCooldown(menu);
}

}  // namespace

void StepSpinning(Menu& menu, float dt) {
    SpinBonus& spin = menu.spin;
    if (spin.Paying()) Ease(spin.factor, 1, 2, dt);
    const SpinWheel::Rules rules{.mayGrab = menu.stage == MenuStage::Hub && !spin.Paying(),
                                 .mayDrag = !menu.dialogs.dailyBonus.open,
                                 .luckyThrow = spin.available};
    if (menu.wheel.Update(menu.engine, menu.layout, rules, dt)) {
        // A frame with a tick never pays, so the bonus is complete by the time it is given.
        OnTick(menu);
    } else if (menu.wheel.AtRest() && spin.Paying() && spin.factor < kFactorAtEnd) {
        EndSpinBonus(menu);
    }
}

void StartSpinCooldown(Menu& menu) {
    if (menu.data.gameStartCount > 1) menu.controller.StartRoutine(CheckSpinBonus(&menu));
}

}  // namespace menu
