/*
 * Ties the game together: it registers a builder for each scene with the engine, then launches the
 * boot scene. Booting creates the DataScript that the other builders receive through data_.
 */
#include "app/game.h"

#include "app/scenes.h"
#include "services/ad_network_script.h"
#include "services/boot.h"
#include "services/fade_black.h"
#include "services/scenes.h"
#include "table/scenery/felt.h"

namespace app {

namespace scene = services::scene;

Game::Game(const platform::Platform& host, platform::PixelSize window, std::uint64_t seed,
           services::Settings settings)
    : engine(host, window, seed), settings_(std::move(settings)) {
    engine.AddScene(scene::kBoot, [this] { BuildBootScene(); });
    engine.AddScene(scene::kMainMenu, [this] { BuildMenuScene(*data_); });
    engine.AddScene(scene::kTable, [this] { BuildTableScene(*data_); });
    engine.AddScene(scene::kCardCounting, [this] { BuildTrainerScene(*data_); });
    // data_ is null until BuildBootScene has run, and the other three builders dereference it, so
    // boot has to come first.
    engine.Launch(scene::kBoot);
}

void Game::BuildBootScene() {
    platform::World& world = engine.world;
    data_ = &world.Create().Add<services::DataScript>(settings_);
    world.Create().Add<services::AdNetworkScript>(*data_);
    world.Create().Add<services::Boot>(*data_);
    world.Create().Add<services::FadeBlack>();
    table::CreateFelt(*data_);
}

}  // namespace app
