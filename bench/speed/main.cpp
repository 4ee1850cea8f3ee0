// Measures the game in its real window, beside a bare one, and prints a table. `scripts/bench` runs it.

#include <iostream>

#include "host/allocator.h"
#include "host/command_line.h"
#include "host/scratch.h"
#include "speed/report.h"
#include "speed/trials.h"

namespace {

// The order matters. The player is stored before the first launch, because the launched processes
// open the same data folder. WatchMinimised comes last, since it ends the window's loop. `scratch`
// is declared first and so outlives the floor and the player.
void RunTrials(host::WindowOptions options, const bench::Plan& plan) {
    const test::ScratchFolder scratch;
    options.dataDir = scratch / "data";
    bench::StorePlayer(options.dataDir);
    bench::PrintHeading();
    bench::TimeLaunches(options, plan);

    bench::Floor floor(options.size.value());
    bench::Player player(options);
    bench::TimeMenu(player, floor, plan);
    bench::TimePanels(player);
    bench::TimeTable(player, floor, plan);
    bench::RunTrainer(player, plan);
    bench::WatchMemory(player, floor, plan);
    bench::WatchMinimised(player);
}

}  // namespace

int main(int argc, char** argv) try {
    // Done before any window exists: SDL reads the hint below when it creates a renderer.
    host::TuneAllocator();
    // Waiting for the display is no part of what a frame costs.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    host::WindowOptions options{.dataDir = {}, .size = platform::PixelSize{540, 960}};
    bool quick = false;
    const auto describe = [&](CLI::App& app) {
        app.description("Measures how fast the game is. A figure over its limit is no error.");
        host::AddSizeOption(app, options.size);
        app.add_flag("--quick", quick, "Short trials, which show only that it runs");
        // The empty group keeps this option out of the help.
        app.add_option(bench::kLaunchFlag, options.dataDir)->group("");
    };
    return host::RunProgram("blackjack-bench", argc, argv, describe, [&] {
        // TimeLaunches passes a data folder, and so a launched process is told from the run that
        // measures.
        if (!options.dataDir.empty()) return bench::ShowFirstFrame(options);
        RunTrials(options, quick ? bench::kQuickPlan : bench::Plan{});
    });
} catch (const std::exception& error) {
    std::cerr << "blackjack-bench: " << error.what() << '\n';
    return 1;
}
