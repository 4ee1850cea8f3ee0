#include <malloc.h>

#include <csignal>

#include "host/command_line.h"
#include "host/window/game_window.h"

namespace {

/// Large blocks, such as the pixels of a picture, go back to the system as soon as they are freed.
constexpr int kLargeBlockBytes = 256 * 1024;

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
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    std::signal(SIGPIPE, SIG_IGN);

    host::WindowOptions options;
    return host::RunProgram(
        "blackjack", argc, argv, [&](CLI::App& app) { AddOptions(app, options); },
        [&] { host::GameWindow(options).Run(); });
}
