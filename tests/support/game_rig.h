#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "services/keys.h"
#include "services/money.h"
#include "services/scenes.h"
#include "support/fake_host.h"

namespace test {

/// The real game on a fake host, played as a player would: by what is on the screen. Points are pixels from
/// the top left. Whatever cannot be done throws, which fails the test.
class GameRig {
public:
    // Set these, and what is stored, before the launch.
    FakeHost host;
    services::Settings settings;
    platform::PixelSize size{540, 960};
    std::uint64_t seed = 1;
    float framesPerSecond = 60;

    /// Stores an English-speaking player with `chips` who has seen every dialog, tutorial and hint.
    void StoreRegularPlayer(services::Money chips = 1000);
    /// Boots to the menu. A running game is closed first.
    void Launch();
    /// Boots, and goes straight on to `scene` before the menu has started.
    void LaunchInto(std::string_view scene);
    void Close();
    platform::Engine& Engine() { return game_->engine; }

    /// `host.now` moves on with the frames.
    void Frame(std::optional<float> seconds = {});
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, float limit = 30);
    void WaitFor(std::string_view text);
    void WaitForScene(std::string_view scene);

    void Down(platform::Vec2 point);
    void Move(platform::Vec2 point);
    void Up();
    void Tap(platform::Vec2 point);
    /// Waits for the text, and taps its middle.
    void TapText(std::string_view text);
    /// Waits for the `index`th button that shows this picture, and taps its middle.
    void TapButton(std::string_view picture, int index = 0);
    void Swipe(platform::Vec2 from, platform::Vec2 to, float seconds = 0.1f);
    void Press(platform::Key key);
    void Type(std::string_view text);
    void Resize(platform::PixelSize window);

    /// The texts on the screen without their tags, in drawing order.
    std::vector<std::string> Texts() const;
    bool Sees(std::string_view text) const { return FindText(text).has_value(); }
    bool SeesPart(std::string_view part) const;
    /// In the GUI or in the world.
    bool SeesPicture(std::string_view picture) const;
    std::optional<platform::Rect> FindText(std::string_view text) const;
    std::optional<platform::Rect> FindButton(std::string_view picture, int index = 0) const;
    const platform::DrawList& Screen() const { return game_->engine.LastFrame(); }

    // What has reached the store. The setters are for before a launch.
    int StoredInt(std::string_view key);
    services::Money StoredLong(std::string_view key);
    void Store(std::string_view key, platform::PreferenceValue value);
    void StoreLong(std::string_view key, services::Money value);

private:
    void Create();

    std::unique_ptr<app::Game> game_;
    double clockDue_ = 0;
};

}  // namespace test
