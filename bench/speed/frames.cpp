/*
 * Times frames in the menu, at the table and while panels open. In the first two, the floor draws
 * in turn with the game, and its median sets the limit; the panels have only their slowest frame
 * judged. All the game's figures come from player.times, which has to be emptied before a trial
 * and read before the next one empties it.
 */
#include "services/scenes.h"
#include "speed/report.h"
#include "speed/trials.h"

namespace bench {
namespace {

namespace scene = services::scene;

constexpr double kMostLogicMilliseconds = 0.25;
constexpr double kMostFrameOverFloor = 2;

/// Times `play`, while the floor draws a few frames of as many quads after every so many of the game's: what
/// else the machine does then slows both alike. Prints the row of the whole frame.
void CompareFrames(const std::string& where, Player& player, Floor& floor,
                   const std::function<void()>& play) {
    constexpr int kGameFramesInTurn = 50;
    constexpr int kFloorFramesInTurn = 5;
    Samples bare;
    Samples quads;
    player.times = {};
    player.tempo = Player::Tempo::Unpaused;
    player.afterFrame = [&] {
        // This runs outside the frame's time, so the floor's work is not counted. A menu trial of
        // 15 seconds has 900 frames and so 18 turns; with fewer than 50 frames there is no
        // reading, and Median throws.
        if (player.times.whole.size() % kGameFramesInTurn != 0) return;
        quads.push_back(player.QuadsShown());
        bare.push_back(floor.Draw(player.QuadsShown(), kFloorFramesInTurn).milliseconds);
    };
    play();
    // The callback refers to locals of this function, so it must not outlive them.
    player.afterFrame = nullptr;
    Print({"a whole frame " + where + ", median (" + std::to_string(std::lround(Median(quads))) + " quads)",
           "ms", Median(player.times.whole), kMostFrameOverFloor * Median(bare), Median(bare)});
}

// Empties the times as it reads them, so other rows of the same run have to be printed first.
void PrintSlowest(const std::string& when, Player& player) {
    Print({"the slowest frame " + when, "ms", std::exchange(player.times, {}).Slowest(), kSlowestFrame});
}

void VisitShop(Player& player) {
    player.Push("Menu/shop");
    for (const char* department : {"Menu/rug", "Menu/deck", "Menu/offerButton"}) {
        player.Push(department);
        player.GoBack();
    }
    // Each department goes back to the shop, and this leaves the shop itself.
    player.GoBack();
}

void VisitHowToPlay(Player& player) {
    player.Push("Menu/howToButton");
    player.GoBack();
}

void VisitTablePanels(Player& player) {
    for (const char* panel : {"settingsButton", "rulesWood", "privacyButton", "earnChipsWood", "strategy"}) {
        player.Push("drawer");
        player.Push(panel);
        player.GoBack();
    }
}

}  // namespace

void TimeMenu(Player& player, Floor& floor, const Plan& plan) {
    player.Enter(scene::kMainMenu);
    CompareFrames("in the menu", player, floor, [&] { player.Wait(static_cast<float>(plan.menuSeconds)); });
}

void TimeTable(Player& player, Floor& floor, const Plan& plan) {
    player.Enter(scene::kTable);
    CompareFrames("at the table", player, floor, [&] {
        for (int round = 0; round < plan.timedRounds; ++round) player.PlayRound();
    });
    Print({"logic and GUI passes of a table frame, median", "ms", Median(player.times.logic),
           kMostLogicMilliseconds});
    PrintSlowest("in " + std::to_string(plan.timedRounds) + " rounds of play", player);
}

void TimePanels(Player& player) {
    const auto visit = [&](std::string_view where, const std::string& what, void (*open)(Player&)) {
        player.tempo = Player::Tempo::Real;
        player.Enter(where);
        player.Wait(1);
        // Entering and a second's rest are left out; only the frames of the visit count.
        player.times = {};
        open(player);
        PrintSlowest("on opening " + what, player);
    };
    visit(scene::kMainMenu, "the shop", VisitShop);
    visit(scene::kMainMenu, "how-to-play", VisitHowToPlay);
    visit(scene::kTable, "the table's panels", VisitTablePanels);
}

}  // namespace bench
