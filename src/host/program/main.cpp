/*
 * Starts the game: the command line is bound to a WindowOptions, from which the window is then
 * made and run. Both callbacks refer to the same object, which lives in main until RunProgram
 * returns.
 */
#include <csignal>

#include "host/allocator.h"
#include "host/command_line.h"
#include "host/window/game_window.h"

namespace {

constexpr const char* kControlsHelp = R"(Controls:
  left mouse button   touch
  Esc                 back
  Menu or F10         menu
  Up, Down            swing the phone forward, back)";

void AddOptions(CLI::App& app, host::WindowOptions& options) {
    app.description("Blackjack, with a card-counting trainer.");
    host::AddSizeOption(app, options.size);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--data-dir", options.dataDir, "Where the game keeps its data")
        ->type_name("DIR")
        ->default_str(options.dataDir.string());
    host::AddWebHostOption(app, options.settings.webHost);
    app.footer(kControlsHelp);
}

}  // namespace

int main(int argc, char** argv) {
    host::TuneAllocator();
    // Writing to a connection that the other end has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    host::WindowOptions options;
    return host::RunProgram(
        "blackjack", argc, argv, [&](CLI::App& app) { AddOptions(app, options); },
        [&] { host::GameWindow(options).Run(); });
}
