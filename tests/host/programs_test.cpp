/*
 * Runs the game and its test driver as separate processes and judges them by exit code, error
 * output, screenshots and the preference database in a scratch data folder. Driver takes text
 * commands and answers in JSON, while Desk shows the real window on an X server of its own and
 * works it with xdotool. Stored reads the database from outside, and several tests poll it with
 * Eventually to learn how far the game has come. A data folder serves one program at a time, so
 * tests that reuse one end the first program before they start the next.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/driver.h"
#include "host/scratch.h"
#include "host/web_server.h"

namespace {

using nlohmann::json;
using test::Driver;
using test::kDriver;
using test::Words;
using test::operator+;
using testing::HasSubstr;

const std::string kGame = PROGRAM_FOLDER "/blackjack";
const std::string kAcceptButton = "Menu/insuranceYes";

class Programs : public testing::Test {
protected:
    std::string Stored(const std::string& key) const {
        return test::Query(data + "/preferences.db",
                           "SELECT value FROM preferences WHERE key = '" + key + "'");
    }

    test::ScratchFolder scratch;
    const std::string data = scratch / "data";
};

TEST_F(Programs, WhatPreventsAStartIsToldInOneLine) {
    // Stays alive to the end of the test and holds the data folder, which the "already running"
    // case runs into.
    Driver running(data);
    running.Do({"wait 0.1"});
    std::ofstream(scratch / "file") << "not a folder";
    const Words game{"env", "SDL_VIDEODRIVER=offscreen", kGame, "--data-dir"};
    const std::pair<Words, const char*> cases[] = {
        {{kGame, "--sound"}, "--sound"},
        {{kGame, "--size", "540x0"}, "--size"},
        {{kGame, "--web-host", "http://example.com"}, "https"},
        {{"env", "SDL_VIDEODRIVER=x11", "DISPLAY=", kGame, "--data-dir", data}, "no display"},
        {game + Words{scratch / "file/data"}, "cannot be written"},
        {game + Words{data}, "already running"},
        {{kDriver}, "--data-dir"},
        {{kDriver, "--data-dir", data, "--now", "noon"}, "--now"},
        {{kDriver, "--data-dir", data, "--fps", "0"}, "--fps"},
    };
    for (const auto& [command, reason] : cases) {
        test::Process program(command);
        // Neither 0 nor the -1 that Finish gives for a death by signal will do.
        EXPECT_GT(program.Finish(), 0) << reason;
        const std::string errors = program.Errors();
        EXPECT_THAT(errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
    // The refused starts on the same folder have not been counted.
    EXPECT_EQ(Stored("GameStartCount"), "1");
}

TEST_F(Programs, WithoutASoundCardTheGameIsSilentAlsoOnTheTerminal) {
    const std::string noCards = scratch / "no-cards.conf";
    // A configuration with nothing but a comment defines no device, so ALSA has none to open.
    std::ofstream(noCards) << "# No sound cards here.\n";
    // SDL keeps a few bytes when its sound driver fails to start, which a sanitizer build would print.
    test::Process game({"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=alsa",
                        "ALSA_CONFIG_PATH=" + noCards, "ASAN_OPTIONS=detect_leaks=0", kGame, "--data-dir",
                        data});
    EXPECT_TRUE(test::Eventually([&] { return Stored("GameStartCount") == "1"; }));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(Programs, TheDriverAnswersAWrongCommandAndGoesOn) {
    Driver driver(data);
    driver.Do({"wait 1"});
    // This first look takes the pending events, so that the second can be compared with the one
    // after the wrong commands.
    driver.Ask("look");
    const json before = driver.Ask("look");
    for (const char* command : {"",        "jump",       "\xff",         "wait",
                                "wait -1", "wait nan",   "wait 1 2",     "frame x",
                                "tap 5",   "tap 1e99 0", "up 1",         "key home",
                                "type",    "tilt 0 1",   "resize 0 100", "resize 100.5 100",
                                "shoe",    "shoe A 1",   "shoe A",       "shot /dev/null/a.png",
                                "look up"}) {
        const json answer = driver.Ask(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_NE(answer.value("error", ""), "") << command;
    }
    EXPECT_EQ(driver.Ask("look"), before);
    EXPECT_EQ(driver.Finish(), 0) << driver.Errors();
}

TEST_F(Programs, TheDriverPlaysLooksAndPhotographs) {
    Driver driver(data, {"--locale", "ru_RU", "--fps", "30"});
    driver.Do({"wait 1", "resize 300 500", "shot " + scratch / "a shot.png"});
    // In a PNG, 8 bytes of signature and 4 of chunk length precede the name IHDR at offset 12.
    // Width and height follow with the highest byte first: 0x012c is 300 and 0x01f4 is 500. The
    // length 12 is given because the text contains zero bytes.
    EXPECT_EQ(test::ReadFile(scratch / "a shot.png").substr(12, 12),
              std::string("IHDR\0\0\x01\x2c\0\0\x01\xf4", 12));

    const json seen = driver.Ask("look");
    EXPECT_EQ(seen["scene"], "MainMenu");
    EXPECT_EQ(seen["size"], json({300, 500}));
    EXPECT_EQ(seen["missing"], json::array());
    EXPECT_THAT(seen["events"], testing::Contains("reminder day1 86400"));
    EXPECT_THAT(seen["texts"].dump(), testing::AllOf(HasSubstr("о"), testing::Not(HasSubstr("<b>"))));
    // Events are handed out once, and the look above has taken them.
    EXPECT_EQ(driver.Ask("look")["events"], json::array());

    driver.Push(kAcceptButton);
    EXPECT_EQ(Stored("GDPRAnswered"), "1");
    EXPECT_EQ(driver.Finish(), 0) << driver.Errors();
}

TEST_F(Programs, TheDriverAsksTheWebHostUnlessItIsOffline) {
    const test::WebServer server(/*secure=*/false);
    // Each Driver here is a temporary that ends with its statement and so frees the data folder
    // for the next.
    Driver(data, {"--web-host", server.Url(), "--offline"}).Do({"wait 1"});
    Driver(data, {"--web-host", server.Url() + "/silent"}).Do({"wait 1"});
    EXPECT_EQ(Stored("AvailableGameCount"), "");
    Driver(data, {"--web-host", server.Url() + "/"}).Do({"wait 1"});
    EXPECT_EQ(Stored("AvailableGameCount"), "4");
}

TEST_F(Programs, ACodeFromTheWebHostIsRedeemedOnce) {
    const test::WebServer server(/*secure=*/false);
    const Words options{"--web-host", server.Url(), "--now", "2026-03-04T12:00:00"};
    {
        // The block ends the first launch before the row below is inserted, so the next driver
        // finds that row at its start.
        Driver firstLaunch(data, options);
        firstLaunch.Push(kAcceptButton);
        firstLaunch.Push(kAcceptButton);
    }
    test::Query(data + "/preferences.db", "INSERT INTO preferences VALUES('DontShowDisclaimer2', 1)");
    for (const char* answer : {"Promo code applied!", "Code already used!"}) {
        Driver driver(data, options);
        for (const char* button : {"Menu/earnChips", "Menu/promoButton", "Menu/textField"})
            driver.Push(button);
        driver.Do({"type welcome"});
        driver.Push(kAcceptButton);
        // The same amount after both runs shows that the second try added no chips.
        EXPECT_THAT(driver.Ask("look")["texts"].dump(),
                    testing::AllOf(HasSubstr(answer), testing::ContainsRegex("55.0K|55,000")));
    }
}

/// An X server of the test's own, with a mouse and a keyboard.
class Desk {
public:
    Words Game(const std::string& data, const std::string& size) const {
        return onScreen_ + Words{"SDL_VIDEODRIVER=x11",
                                 "SDL_AUDIODRIVER=dummy",
                                 "LC_ALL=C",
                                 kGame,
                                 "--data-dir",
                                 data,
                                 "--size",
                                 size};
    }

    /// Puts the game's window into the corner and does `actions` to it. False if there is no window.
    bool Do(const Words& actions) const {
        // xdotool runs the chained commands on the window it found and fails if there is none.
        // With the window at 0, 0, positions in the window are also positions on the screen, which
        // the points given to Click rely on.
        const Words find{"xdotool", "search", "--name", "^Blackjack$", "windowmove", "0", "0"};
        return test::Process(onScreen_ + find + actions).Finish() == 0;
    }

    static Words Click(const Words& point) {
        return Words{"mousemove"} + point + Words{"click", "1", "sleep", "0.2"};
    }

private:
    // Xvfb picks a free display and writes its number to descriptor 1, its standard output, once
    // it is ready. With -noreset it does not start afresh when its last client leaves.
    test::Process server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24"}};
    // Must follow server_, since ReadLine waits here for the number.
    Words onScreen_{"env", "DISPLAY=:" + server_.ReadLine()};
};

TEST_F(Programs, TheWindowTakesAResizeAndAClickAndEndsOnASignal) {
    // Finds the button's place at the size the window gets later. A data folder of its own keeps
    // its stored answers away from the game's.
    Driver rehearsal(scratch / "rehearsal", {"--size", "900x500"});
    rehearsal.Do({"wait 1"});
    const Words accept = rehearsal.Find(kAcceptButton);

    const Desk desk;
    test::Process game(desk.Game(data, "270x480"));
    EXPECT_TRUE(test::Eventually([&] {
        desk.Do(Words{"windowsize", "900", "500", "sleep", "0.2"} + Desk::Click(accept));
        return Stored("GDPRAnswered") == "1";
    }));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0) << game.Errors();
}

TEST_F(Programs, ANewPlayerPlaysARoundInTheWindowQuitsAndFindsTheChipsAgain) {
    // These points belong to a window of 270x480, the size both games are started with.
    const Words accept = Desk::Click({"135", "340"});
    const Words collect = Desk::Click({"135", "380"});
    const Words chip = Desk::Click({"25", "455"});
    const Words deal = Desk::Click({"135", "365"});
    const Words stand = Desk::Click({"245", "465"});
    const Words back{"windowfocus", "sleep", "0.1", "key", "--window", "0", "Escape", "sleep", "0.3"};
    const Words quit = Desk::Click({"87", "275"});
    const Words leaveTable = Desk::Click({"45", "435"});

    // Each step is harmless when repeated, so it is repeated until the store shows its effect.
    const Desk desk;
    const auto repeatUntilStored = [&](const Words& actions, const std::string& key) {
        return test::Eventually([&] { return desk.Do(actions) && !Stored(key).empty(); });
    };
    test::Process game(desk.Game(data, "270x480"));
    ASSERT_TRUE(repeatUntilStored(accept, "GDPRAnswered"));
    ASSERT_TRUE(repeatUntilStored(collect, "PlayedOnce"));
    ASSERT_TRUE(repeatUntilStored(chip + deal + stand, "TotalRound123"));
    // Do fails once the window is gone, which is the sign that the game has quit.
    ASSERT_TRUE(test::Eventually([&] { return !desk.Do(back + quit + leaveTable); }));
    EXPECT_EQ(game.Finish(), 0) << game.Errors();

    // Read after the first game has ended and before the second starts.
    const std::string chips = Stored("Chips");
    test::Process again(desk.Game(data, "270x480"));
    EXPECT_TRUE(test::Eventually([&] { return Stored("GameStartCount") == "2"; }));
    again.Signal(SIGTERM);
    EXPECT_EQ(again.Finish(), 0) << again.Errors();
    EXPECT_EQ(Stored("Chips"), chips);
    EXPECT_NE(Stored("TotalBetNew"), "AAAAAAAAAAA=");
}

}  // namespace
