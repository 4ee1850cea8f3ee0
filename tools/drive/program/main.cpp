/*
 * Lets another program play the game over standard input and output. The command line fills one
 * Options object, from which Serve builds a single Driver that lives for the whole run. Lines are
 * then answered strictly one by one until the input ends.
 */
#include <iostream>

#include "drive/driver.h"
#include "host/command_line.h"
#include "host/storage/json_file.h"

namespace {

constexpr int kMostFramesPerSecond = 1000;

// This text is kept by hand, apart from the table in Driver::Dispatch, so a new or changed command
// must be entered in both.
constexpr const char* kCommandsHelp =
    R"(One command a line on standard input, one JSON object a line in answer:
  wait S                     run frames for S seconds
  frame S                    run one frame that lasts S seconds
  down X Y, move X Y, up     the finger, in pixels from the top left; each runs one frame
  tap X Y                    down, then up
  key back, key menu         press a key and run one frame
  type TEXT                  type into the text field and run one frame
  tilt X Y Z                 set the accelerometer, in g
  resize W H                 resize the window
  shoe A K 10 5 ...          replace the next cards of the shoe or the trainer's deck
  shot FILE.png              save what the window would show
  look                       list texts, buttons, sprites, events and what is missing)";

void AddOptions(CLI::App& app, drive::Options& options) {
    drive::Conditions& conditions = options.conditions;
    // The callback outlives this function's own variables, but `conditions` refers to the Options
    // in main, which is still there when the arguments are parsed.
    const auto takeNow = [&conditions](const std::string& text) {
        const auto now = platform::ParseDateTime(text);
        // Thrown as a CLI11 error, a bad time is treated like any other wrong argument.
        if (!now) throw CLI::ValidationError("--now needs a date and time, as in 2026-03-04T12:00:00");
        conditions.start = *now;
    };
    app.description("Plays the game without a window, on simulated time.");
    app.add_option("--data-dir", options.dataDir, "Where the game keeps its data")
        ->type_name("DIR")
        ->required();
    host::AddSizeOption(app, options.size);
    app.add_option("--locale", conditions.locale, "The user's locale")->capture_default_str();
    // The default given here is only the text shown in the help. The value itself is set in
    // Conditions, and the two must be changed together.
    app.add_option_function<std::string>("--now", takeNow, "The local time at the start")
        ->default_str("2026-03-04T12:00:00");
    app.add_option("--seed", options.seed, "The same seed deals the same cards")->capture_default_str();
    // The driver divides by this number to get the length of a frame, so zero must not get
    // through.
    app.add_option("--fps", conditions.framesPerSecond, "Frames in a simulated second")
        ->check(CLI::Range(1, kMostFramesPerSecond))
        ->capture_default_str();
    app.add_flag("--offline", conditions.offline, "The device has no network");
    host::AddWebHostOption(app, options.settings.webHost);
    app.footer(kCommandsHelp);
}

void Serve(const drive::Options& options) {
    drive::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // Lines that end in CR LF keep the CR after getline. It is not a blank to Arguments, so
        // "up" would become an unknown command.
        if (line.ends_with('\r')) line.pop_back();
        // The flush matters: a caller that waits for the answer before sending its next line would
        // otherwise wait forever. An empty line is answered too, with an error.
        std::cout << host::JsonText(driver.Execute(line)) << std::endl;
    }
    driver.Close();
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    return host::RunProgram(
        "blackjack-drive", argc, argv, [&](CLI::App& app) { AddOptions(app, options); },
        [&] { Serve(options); });
}
