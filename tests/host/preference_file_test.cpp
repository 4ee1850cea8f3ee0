/*
 * Tests the preference store on a real SQLite file in a scratch folder: value types, damaged
 * files, refused writes and a writer killed at work. The tests go round the store with test::Query
 * to inspect or disturb the table. Stored then opens a new PreferenceFile on the same path, so a
 * result comes from the file and not from the object that wrote it.
 */
#include "host/storage/preference_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "host/scratch.h"

namespace {

using platform::PreferenceValues;

class PreferenceFileTest : public testing::Test {
protected:
    PreferenceValues Stored() const { return host::PreferenceFile(path).Load(); }

    /// In a process of its own: stores the number of each frame under many keys, until it is killed.
    [[noreturn]] void CountFramesForever(int keys) const {
        host::PreferenceFile file(path);
        platform::Preferences prefs(file);
        while (true) {
            // Adds one to each key before the single Commit, so in a whole frame all keys hold the
            // same number.
            for (int key = 0; key < keys; ++key) prefs.AddToInt(std::to_string(key));
            prefs.Commit();
        }
    }

    // Declared before path, which is built from it.
    test::ScratchFolder folder;
    const std::string path = folder / "preferences.db";
};

TEST_F(PreferenceFileTest, KeepsEachTypeAndShowsItToOtherProgramsAtOnce) {
    {
        host::PreferenceFile file(path);
        ASSERT_TRUE(file.Commit({{"int", -7}, {"float", 2.0f}, {"text", "12"}, {"empty", ""}, {"gone", 1}}));
        ASSERT_TRUE(file.Commit({{"gone", std::nullopt}}));
        file.Sync();
        EXPECT_EQ(test::Query(path, "SELECT group_concat(typeof(value)) FROM preferences"),
                  "text,real,integer,text");
        EXPECT_EQ(test::Query(path, "PRAGMA journal_mode"), "wal");
    }
    // Rows the store has no type for: 1 << 40 is beyond a 32-bit int, 1e300 is beyond float, and
    // blobs and nulls are neither number nor text. Load leaves them out and still returns the
    // others.
    test::Query(
        path,
        "INSERT INTO preferences VALUES('huge', 1 << 40), ('far', 1e300), ('blob', x'00'), ('null', NULL)");
    EXPECT_EQ(Stored(), (PreferenceValues{{"int", -7}, {"float", 2.0f}, {"text", "12"}, {"empty", ""}}));
}

TEST_F(PreferenceFileTest, ADamagedFileIsSetAsideUnchangedAndNeverOverAnother) {
    host::PreferenceFile(path).Commit({{"Level", 3}});
    const std::string sound = test::ReadFile(path);
    test::Query(path, "ALTER TABLE preferences RENAME COLUMN value TO other");
    const std::pair<std::string, std::string> cases[] = {
        {".damaged", test::ReadFile(path)},
        {".damaged-2", std::string(5000, 'x')},
        {".damaged-3", sound.substr(0, sound.size() / 2)},
        {".damaged-4", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')},
    };
    for (const auto& damage : cases) {
        std::ofstream(path) << damage.second;
        EXPECT_TRUE(host::PreferenceFile(path).Commit({{"new", 1}})) << damage.first;
        EXPECT_EQ(Stored(), (PreferenceValues{{"new", 1}})) << damage.first;
    }
    // Checked only after the last round, so that a later file set aside over an earlier one would
    // show.
    for (const auto& damage : cases)
        EXPECT_TRUE(test::ReadFile(path + damage.first) == damage.second) << damage.first;
}

TEST_F(PreferenceFileTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    host::PreferenceFile file(path);
    int reports = 0;
    file.onFailure = [&] { ++reports; };
    platform::Preferences prefs(file);
    // In SQLite, FAIL keeps the changes made before it, so a row for 'first' that was already
    // written stays out of the file only if the store rolls it back.
    test::Query(path,
                "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN new.key = 'second' "
                "BEGIN SELECT raise(FAIL, 'refused'); END");
    prefs.SetInt("first", 1);
    prefs.SetInt("second", 2);
    for (int frame = 0; frame < 3; ++frame) prefs.Commit();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Stored(), PreferenceValues{});

    test::Query(path, "DROP TRIGGER refuse");
    prefs.Commit();
    EXPECT_EQ(Stored(), (PreferenceValues{{"first", 1}, {"second", 2}}));
}

TEST_F(PreferenceFileTest, AKilledProcessLeavesTheEndOfAWholeFrame) {
    constexpr int kKeys = 300;
    const std::string newest = "SELECT max(value) FROM preferences";
    // Makes the file and its table, which the query below needs.
    Stored();
    for (int round = 0; round < 20; ++round) {
        const std::string before = test::Query(path, newest);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) CountFramesForever(kKeys);
        std::string seen;
        EXPECT_TRUE(
            test::Eventually([&] { return !(seen = test::Query(path, newest)).empty() && seen != before; }));
        // From 0 to 19 * 137 = 2603 microseconds, so that the kills fall at different points of a
        // frame.
        std::this_thread::sleep_for(std::chrono::microseconds(137 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const PreferenceValues values = Stored();
        ASSERT_EQ(values.size(), kKeys);
        // The writer may have finished more frames between the query and the kill.
        EXPECT_GE(std::get<int>(values.at("0")), std::stoi(seen));
        for (const auto& entry : values) ASSERT_EQ(entry.second, values.at("0"));
    }
}

}  // namespace
