/*
 * Runs the long trials and sets memory, slow frames and idle load against their limits. The
 * trainer, the skimmed rounds and the scene changes each take the resident memory after every
 * step, and its peak or its growth becomes a row of the report. The trials share one Player, and
 * ChangeScenes keeps the tempo that SkimRounds has set. WatchMinimised has to be the last to use
 * the player, since it hides the window and ends its loop.
 */
#include <ctime>
#include <thread>

#include "services/keys.h"
#include "services/scenes.h"
#include "services/themes.h"
#include "speed/report.h"
#include "speed/trials.h"
#include "table/scenery/felt.h"
#include "trainer/count_instructions.h"

namespace bench {
namespace {

namespace key = services::key;
namespace scene = services::scene;

constexpr double kMostSceneChangeMilliseconds = 400;
constexpr double kMostMegabytesOverFloor = 60;
/// "Flat": caches fill and empty by this much.
constexpr double kMostMegabytesGrown = 2;
/// "Next to none", in per cent of one core.
constexpr double kMostIdleLoad = 1;

/// From the second quarter of a run to its last. In the first, the caches fill.
void PrintGrowth(const std::string& over, const Samples& megabytes) {
    // Of 1000 samples, the median of 250 to 499 is set against that of 750 to 999, so a single
    // spike does not count. At least four samples are needed: with fewer a quarter is empty and
    // Median throws.
    const auto quarter = std::ssize(megabytes) / 4;
    const double early = Median({megabytes.begin() + quarter, megabytes.begin() + 2 * quarter});
    const double late = Median({megabytes.end() - quarter, megabytes.end()});
    Print({"memory grown over " + over, "MB", late - early, kMostMegabytesGrown});
}

/// As the shop does it. The lists differ in length, so each number gives another mixture.
void ChooseLook(platform::Engine& engine, int number) {
    const auto choose = [&](key::Key choice, const auto& list) {
        engine.prefs.SetInt(choice, number % static_cast<int>(list.size()));
    };
    choose(key::kTheme, services::kTableThemes);
    choose(key::kCardTheme, services::kCardDesigns);
    choose(key::kChipTheme, services::kChipSets);
    // Reads the theme back from the preferences, so it has to follow the choices above.
    table::DressFelt(engine, services::StoredTableTheme(engine.prefs));
}

Samples SkimRounds(Player& player, int rounds) {
    player.tempo = Player::Tempo::Skimming;
    player.Enter(scene::kTable);
    // At its full size beforehand, so that storing the samples adds nothing to the memory they
    // measure.
    Samples megabytes(rounds);
    for (double& sample : megabytes) {
        player.PlayRound();
        sample = ResidentMegabytes();
    }
    return megabytes;
}

/// From the menu to the table and back, then to the trainer and back, and so on in one look after another.
Samples ChangeScenes(Player& player, int changes) {
    constexpr std::array kRoute{scene::kTable, scene::kMainMenu, scene::kCardCounting, scene::kMainMenu};
    player.Enter(scene::kMainMenu);
    Samples milliseconds;
    Samples megabytes;
    for (int change = 0; change < changes; ++change) {
        // Each lap of four changes starts from the menu in a new look: changes 0, 4 and 8 take
        // looks 0, 1 and 2. Painting that the new felt sets off is awaited here, or the next Enter
        // would count it.
        if (change % kRoute.size() == 0) {
            ChooseLook(player.engine, change / static_cast<int>(kRoute.size()));
            player.AwaitPainters();
        }
        milliseconds.push_back(player.Enter(kRoute[change % kRoute.size()]));
        megabytes.push_back(ResidentMegabytes());
    }
    Print({"the slowest scene change in any look, until all is painted", "ms", std::ranges::max(milliseconds),
           kMostSceneChangeMilliseconds});
    return megabytes;
}

}  // namespace

void RunTrainer(Player& player, const Plan& plan) {
    player.tempo = Player::Tempo::Unpaused;
    player.engine.prefs.SetInt(key::kReadCountingInstructions, 1);
    player.Enter(scene::kCardCounting);
    player.Wait(1.5f);
    player.Tap(player.engine.LastFrame().buttons.back().bounds.Center());

    const trainer::Run& run = player.engine.world.MainCamera().Get<trainer::CountInstructions>()->drill.run;
    // Empties the times, so that the frames of entering the scene do not count.
    player.times = {};
    Samples megabytes(plan.trainerCards);
    for (double& sample : megabytes) {
        // The count is read anew at each look for the button, as `run` refers to the live drill.
        player.TapButton([&](const auto& button) { return button.text == std::to_string(run.count); });
        player.Wait(0.15f);
        sample = ResidentMegabytes();
    }
    if (run.RightAnswers() != plan.trainerCards) throw std::runtime_error("The trainer's run broke off.");
    const std::string cards = std::to_string(plan.trainerCards) + " cards of the trainer";
    Print({"the slowest frame in " + cards, "ms", player.times.Slowest(), kSlowestFrame});
    PrintGrowth(cards, megabytes);
}

void WatchMemory(Player& player, Floor& floor, const Plan& plan) {
    const Samples inRounds = SkimRounds(player, plan.skimmedRounds);
    // The floor draws as many quads as the table's last frame shows, so this has to come before
    // the scenes change.
    const double bare = floor.Draw(player.QuadsShown(), 1).megabytes;
    const Samples inScenes = ChangeScenes(player, plan.sceneChanges);
    const std::string rounds = std::to_string(plan.skimmedRounds) + " rounds";
    const std::string changes = std::to_string(plan.sceneChanges) + " scene changes";
    for (const auto& [run, megabytes] : {std::pair{rounds, inRounds}, std::pair{changes, inScenes}}) {
        Print({"resident memory, the most after any of " + run, "MB", std::ranges::max(megabytes),
               bare + kMostMegabytesOverFloor, bare});
        PrintGrowth(run, megabytes);
    }
}

void WatchMinimised(Player& player) {
    // There is no window manager to ask; all that one would do is to take the window off the screen.
    SDL_HideWindow(SDL_GL_GetCurrentWindow());
    const auto framesBefore = player.engine.time.frame;
    // Processor time of the whole process, on all its threads: 30 ms of it in 3 seconds is a load
    // of 1 %.
    const std::clock_t busyBefore = std::clock();
    const Stopwatch watch;
    // Run() holds this thread until the window closes, so the quit event has to come from another.
    const std::jthread closer([] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    player.window.Run();
    const double busyMilliseconds = 1000.0 * static_cast<double>(std::clock() - busyBefore) / CLOCKS_PER_SEC;
    Print({"a minimised window: frames drawn", "",
           static_cast<double>(player.engine.time.frame - framesBefore), 0});
    Print({"a minimised window: load on one core", "%", 100 * busyMilliseconds / watch.Milliseconds(),
           kMostIdleLoad});
}

}  // namespace bench
