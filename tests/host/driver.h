#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/process.h"

namespace test {

using Words = std::vector<std::string>;

inline const std::string kDriver = PROGRAM_FOLDER "/blackjack-drive";

inline Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

/// The real game without a window, run beside the test.
class Driver : public Process {
public:
    explicit Driver(const std::string& folder, const Words& options = {})
        : Process(Words{kDriver, "--data-dir", folder} + options) {}

    nlohmann::json Ask(const std::string& command) {
        WriteLine(command);
        return nlohmann::json::parse(ReadLine());
    }

    void Do(const Words& commands) {
        for (const std::string& command : commands)
            EXPECT_EQ(Ask(command), nlohmann::json({{"ok", true}})) << command;
    }

    /// The middle of the button that shows `picture`, as x and y.
    Words Find(const std::string& picture) {
        const nlohmann::json seen = Ask("look");
        for (const nlohmann::json& button : seen["buttons"]) {
            if (button["picture"] != picture) continue;
            const std::array<int, 4> rect = button["rect"];
            return {std::to_string(rect[0] + rect[2] / 2), std::to_string(rect[1] + rect[3] / 2)};
        }
        throw std::runtime_error("no button shows " + picture);
    }

    /// Taps the button that shows `picture`, and gives the screens before and after it time to fade in.
    void Push(const std::string& picture) {
        Do({"wait 1"});
        const Words middle = Find(picture);
        Do({"tap " + middle[0] + " " + middle[1], "wait 1"});
    }
};

}  // namespace test
