/*
 * Times the start of the game, from a new process to the first menu frame, beside that of the
 * floor. TimeLaunches runs this same program with kLaunchFlag, the child goes through
 * ShowFirstFrame, and the line it prints both stops the watch and tells how many quads the floor
 * is to draw.
 */
#include <iostream>

#include "services/scenes.h"
#include "speed/report.h"
#include "speed/trials.h"

namespace bench {
namespace {

constexpr double kMostLaunchOverFloor = 3;

}  // namespace

void ShowFirstFrame(const host::WindowOptions& options) {
    Player player(options);
    player.tempo = Player::Tempo::Unpaused;
    player.Frame();
    if (player.engine.SceneName() != services::scene::kMainMenu)
        throw std::runtime_error("There is no menu.");
    std::cout << player.QuadsShown() << '\n' << std::flush;
}

void TimeLaunches(const host::WindowOptions& options, const Plan& plan) {
    const platform::PixelSize size = options.size.value();
    const std::string sizeText = std::to_string(size.width) + 'x' + std::to_string(size.height);
    Samples game;
    Samples bare;
    for (int launch = 0; launch < plan.launches; ++launch) {
        const Stopwatch gameWatch;
        test::Process process({"/proc/self/exe", "--size", sizeText, kLaunchFlag, options.dataDir});
        const std::string quads = process.ReadLine();
        // Taken before Finish, so that the closing of the game is not counted.
        game.push_back(gameWatch.Milliseconds());
        if (process.Finish() != 0) throw std::runtime_error("The game does not start: " + process.Errors());

        const Stopwatch floorWatch;
        Floor floor(size);
        // Waits for the answer, so the floor's own start is in its time too.
        floor.Draw(std::stoi(quads), 1);
        bare.push_back(floorWatch.Milliseconds());
    }
    Print({"launch to the first menu frame, median", "ms", Median(game), kMostLaunchOverFloor * Median(bare),
           Median(bare)});
}

}  // namespace bench
