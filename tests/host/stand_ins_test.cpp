/*
 * Checks the desktop replacements for phone services: reminders, the player's profile, the
 * analytics log and the tilt sensor. The first three keep their data in a scratch folder, and a
 * restart is acted out by building a second object on the same files. The reminder and
 * accelerometer tests supply the time themselves, so their results don't depend on the machine's
 * speed.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "host/scratch.h"
#include "host/stand_ins/analytics_log.h"
#include "host/stand_ins/local_profile.h"
#include "host/stand_ins/reminders.h"
#include "host/window/accelerometer.h"
#include "support/fake_host.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

void Ignore(const std::string&) {}

struct NotedReminders : host::Notifier {
    std::vector<std::string> bodies;

    void Show(const platform::Notification& notification) override { bodies.push_back(notification.body); }
    void RemoveShown() override {}
};

TEST(Reminders, AreKeptAcrossRunsAndShownOnceIfTheGameIsRunning) {
    const test::ScratchFolder folder;
    NotedReminders shown;
    std::chrono::sys_seconds now(1000s);
    // Each call makes a new Reminders on the same file. The clock captures `now` by reference, so
    // moving it on affects objects already made.
    const auto launch = [&] {
        return host::Reminders(folder / "reminders.json", shown, [&] { return now; });
    };

    host::Reminders first = launch();
    // The clock starts at 1000, so this falls due at 1010, before the second launch at 1050, and
    // must not be shown late.
    first.Schedule({.id = "day1", .body = "due while closed", .delay = 10s});
    first.Schedule({.id = "day3", .body = "cancelled", .delay = 100s});
    first.Schedule({.id = "day7", .body = "replaced", .delay = 60s});
    // The same id replaces the earlier entry, moving the due time from 1060 to 1100. Nothing shows
    // at 1099, and at 1100 it shows once despite two polls.
    first.Schedule({.id = "day7", .body = "🎁 kept", .delay = 100s});
    first.Schedule({.id = "spin", .body = "overdue", .delay = -5s});
    first.Cancel("day3");
    first.Poll();

    now += 50s;
    host::Reminders second = launch();
    now += 49s;
    second.Poll();
    EXPECT_THAT(shown.bodies, ElementsAre());
    now += 1s;
    second.Poll();
    second.Poll();
    EXPECT_THAT(shown.bodies, ElementsAre("🎁 kept"));
}

TEST(LocalProfile, KeepsTheBestAcrossRunsAndSetsADamagedFileAside) {
    const test::ScratchFolder folder;
    const std::string file = folder / "profile.json";
    // The temporary stream closes at the end of this statement, so the broken JSON is on disk
    // before the profile reads it.
    std::ofstream(file) << R"({"scores": )";
    host::LocalProfile first(file, Ignore);
    EXPECT_EQ(test::ReadFile(file + ".damaged"), R"({"scores": )");
    // This is 2^53 + 1, the first whole number that a double cannot hold; a detour through
    // floating point would lose the last digit.
    first.ReportScore("chips", 9'007'199'254'740'993);
    first.ReportScore("chips", 5);
    first.ReportProgress("win", 100);
    first.ReportProgress("win", 10);
    first.ReportProgress("root", 50);

    const host::LocalProfile second(file, Ignore);
    EXPECT_THAT(second.Kept().bestScores, ElementsAre(Pair("chips", 9'007'199'254'740'993)));
    EXPECT_TRUE(second.Kept().IsUnlocked("win"));
    EXPECT_FALSE(second.Kept().IsUnlocked("root"));
}

TEST(AnalyticsLog, StaysSmallAndKeepsItsId) {
    const test::ScratchFolder scratch;
    const host::DataFolder folder(scratch / "data");
    const test::FakeHost device;
    host::AnalyticsLog log(folder, device, 1, Ignore);
    // Over a megabyte in total, enough to put the size limit to the test.
    for (int i = 0; i < 1000; ++i) log.Send({"Filler", {{"text", std::string(1000, 'x')}}});
    // The byte \xff is not valid UTF-8; the line expected below has the replacement character in
    // its place.
    log.Send({"All In", {{"chips", 500}, {"label", "a\n\xff"}}});

    EXPECT_THAT(test::ReadFile(folder / "analytics.jsonl"),
                testing::EndsWith(R"({"time":"2026-03-04 12:00:00","name":"All In",)"
                                  R"("parameters":{"chips":500,"label":"a\n�"}})"
                                  "\n"));
    // Looks at each file in the data folder, so entries moved out of the main log count too.
    for (const auto& file : std::filesystem::directory_iterator(scratch / "data")) {
        EXPECT_LE(file.file_size(), host::AnalyticsLog::kLargestFile) << file;
    }
    const std::string id = log.ExternalUserId();
    EXPECT_EQ(host::AnalyticsLog(folder, device, 2, Ignore).ExternalUserId(), id);
}

TEST(Accelerometer, AKeyGivesOneSwingAndNoneOnTheWayBack) {
    constexpr float kFaintestSwing = 0.3f;
    constexpr float kHardestGesture = 0.7f;
    for (const float direction : {-1.0f, 1.0f}) {
        host::Accelerometer meter;
        const platform::Vec3 rest = meter.Read(1);
        direction < 0 ? meter.SwingForward() : meter.SwingBack();
        platform::Vec3 reading = meter.Read(1);
        EXPECT_GT((reading.y - rest.y) * direction, kHardestGesture);
        EXPECT_TRUE(direction > 0 || reading.SquaredLength() > 5) << "too weak to throw the chips";
        // Each reading covers a whole second, like a stalled frame. On the way back to rest, no
        // step may reach the faintest swing, or one key press would count twice.
        for (int stalledFrame = 0; stalledFrame < 10; ++stalledFrame) {
            const float before = std::exchange(reading, meter.Read(1)).y;
            EXPECT_LT(std::abs(reading.y - before), kFaintestSwing);
        }
        EXPECT_NEAR(reading.y, rest.y, 0.1);
    }
}

}  // namespace
