#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <set>
#include <thread>

#include "host/driver.h"
#include "host/scratch.h"
#include "host/storage/preference_file.h"
#include "platform/random.h"
#include "support/setting.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;
using platform::PreferenceValues;

const std::string kStore = "/preferences.db";

/// A visit to the game, as commands that run one frame each.
struct Visit {
    std::vector<std::string> commands;
    /// Before the first command, and after each.
    std::vector<PreferenceValues> stores{{}};
    /// The commands that have changed the store.
    std::vector<int> writes;
    /// The texts that were shown, and the events.
    std::set<std::string> happenings;
    Clock::duration startUp{};
};

/// Plays a first launch for high stakes, so that the bonuses for levels and bankruptcy come as well.
class Player {
public:
    Visit Play() {
        constexpr int kTurns = 800;
        constexpr int kVideoTurn = 300;
        Run("frame 0.1");
        visit_.startUp = Clock::now() - started_;
        for (int turn = 1; turn <= kTurns; ++turn) {
            for (int frame = 0; frame < 4; ++frame) Run("frame 0.1");
            Press(Choices(turn == kVideoTurn, turn > kVideoTurn));
        }
        return visit_;
    }

private:
    std::vector<json> Choices(bool wantsVideo, bool allIn) {
        static const std::set<std::string> kPictures{"Menu/insuranceYes", "buttonWhite", "yesColor",
                                                     "noColor"};
        const json seen = game_.Ask("look");
        for (const json& text : seen["texts"]) visit_.happenings.insert(text["text"]);
        for (const json& event : seen["events"]) visit_.happenings.insert(event);
        std::vector<json> choices;
        std::vector<json> largestChip;
        for (const json& button : seen["buttons"]) {
            const std::string picture = button["picture"];
            if (picture == "sponsorWood" && !std::exchange(watched_, true)) return {button};
            if (picture == "noWood" || (wantsVideo && button["text"] == "$")) {
                watched_ = false;
                return {button};
            }
            if (picture.find("/chip") != picture.npos) largestChip = {button};
            if (kPictures.contains(picture)) choices.push_back(button);
        }
        if (allIn && !largestChip.empty()) return largestChip;
        choices.insert(choices.end(), largestChip.begin(), largestChip.end());
        return choices;
    }

    void Press(const std::vector<json>& choices) {
        if (choices.empty()) return;
        const std::array<int, 4> rect = choices[random_.Int(0, static_cast<int>(choices.size()))]["rect"];
        Run("down " + std::to_string(rect[0] + rect[2] / 2) + ' ' + std::to_string(rect[1] + rect[3] / 2));
        Run("up");
    }

    void Run(const std::string& command) {
        game_.Do({command});
        if (!store_) store_.emplace(folder_ / "data" + kStore);
        visit_.stores.push_back(store_->Load());
        if (visit_.stores.back() != visit_.stores[visit_.commands.size()])
            visit_.writes.push_back(static_cast<int>(visit_.commands.size()));
        visit_.commands.push_back(command);
    }

    test::ScratchFolder folder_;
    Clock::time_point started_ = Clock::now();
    test::Driver game_{folder_ / "data"};
    std::optional<host::PreferenceFile> store_;
    platform::Random random_{1};
    bool watched_ = false;
    Visit visit_;
};

/// Plays the visit again and kills the game on the way. Gives the number of commands that it had answered.
int PlayAndKill(const Visit& visit, const std::string& folder, platform::Random& random) {
    constexpr int kCommandsAhead = 20;
    const int count = static_cast<int>(visit.commands.size());
    const bool whileStarting = random.Int(0, 8) == 0;
    // Few frames write anything, so half of the kills are aimed at one that does.
    const int aim = whileStarting ? 0
                    : random.Int(0, 2) == 0
                        ? random.Int(0, count)
                        : visit.writes[random.Int(0, static_cast<int>(visit.writes.size()))];
    const Clock::duration spread = whileStarting ? visit.startUp : std::chrono::microseconds(200);

    test::Driver game(folder);
    int answered = 0;
    for (; answered < aim; ++answered) game.Do({visit.commands[answered]});
    for (int next = aim; next < std::min(aim + kCommandsAhead, count); ++next)
        game.WriteLine(visit.commands[next]);
    std::this_thread::sleep_for(spread * random.Float(0, 1));
    game.Signal(SIGKILL);
    while (!game.ReadLine().empty()) ++answered;
    EXPECT_EQ(game.Finish(), -1);
    return answered;
}

/// A copy is read, so that it is the game itself that has to recover the folder.
PreferenceValues StoredIn(const std::string& folder) {
    const test::ScratchFolder copy;
    if (std::filesystem::exists(folder)) std::filesystem::copy(folder, copy / "data");
    std::filesystem::create_directory(copy / "data");
    return host::PreferenceFile(copy / "data" + kStore).Load();
}

void ExpectACleanStart(const std::string& folder) {
    test::Driver game(folder);
    game.Do({"frame 0.1"});
    EXPECT_EQ(game.Finish(), 0);
    for (const auto& file : std::filesystem::directory_iterator(folder))
        EXPECT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
}

TEST(KilledGame, LeavesTheStoreOfItsLastFrame) {
    const Visit visit = Player().Play();
    for (const char* bonus : {"COLLECT", "analytics Level Up", "Video Bonus", "analytics All In (Lost)"})
        EXPECT_THAT(visit.happenings, testing::Contains(testing::StartsWith(bonus)));

    const long kills = test::Setting("KILL_COUNT", 10);
    platform::Random random(test::Setting("KILL_SEED", 1));
    int inWritingFrames = 0;
    for (long kill = 0; kill < kills; ++kill) {
        const test::ScratchFolder scratch;
        const int answered = PlayAndKill(visit, scratch / "data", random);
        // The frame under way may or may not have been committed, but never in part.
        const PreferenceValues& before = visit.stores[answered];
        const PreferenceValues& after =
            visit.stores[std::min<std::size_t>(answered + 1, visit.commands.size())];
        EXPECT_THAT(StoredIn(scratch / "data"), testing::AnyOf(before, after)) << "after frame " << answered;
        ExpectACleanStart(scratch / "data");
        if (HasFailure()) return;
        inWritingFrames += before != after;
    }
    std::cout << kills << " kills in a visit of " << visit.commands.size() << " frames, " << inWritingFrames
              << " of them in one of the " << visit.writes.size() << " frames that write\n";
}

}  // namespace
