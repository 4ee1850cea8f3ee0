/*
 * Drives the whole game frame by frame and reads the result from the last frame drawn. Input
 * methods hand an event to the engine and run a frame, so the game has reacted when they return.
 * The waiting methods run frames until a condition holds, and throw when their limit is used up.
 * What is stored is read and written through the fake host, apart from the Preferences of the
 * running game.
 */
#include "support/game_rig.h"

#include <algorithm>
#include <stdexcept>

#include "platform/rich_text.h"
#include "services/long_preference.h"
#include "stacking/regular_player.h"

namespace test {
namespace {

namespace key = services::key;
using platform::Rect;
using platform::Vec2;

/// Fainter than this, a player would not say that it is there.
constexpr float kVisibleAlpha = 0.1f;

// The middle decides, as that is the point a tap goes to.
bool OnScreen(const platform::DrawList& list, const Rect& bounds) {
    return Rect(0, 0, list.size.width, list.size.height).Contains(bounds.Center());
}

std::vector<std::pair<std::string, Rect>> VisibleTexts(const platform::DrawList& list) {
    std::vector<std::pair<std::string, Rect>> texts;
    for (const auto& item : list.gui) {
        const auto* draw = std::get_if<platform::TextDraw>(&item);
        if (!draw || draw->tint.a < kVisibleAlpha) continue;
        // For clipped text the clip stands in for the bounds, so its middle is the one tested and
        // tapped.
        const Rect bounds = draw->clip.value_or(draw->transform.Bounds(draw->rect));
        if (!OnScreen(list, bounds)) continue;
        texts.emplace_back(draw->style.rich ? platform::WithoutTags(draw->text) : draw->text, bounds);
    }
    return texts;
}

}  // namespace

void GameRig::StoreRegularPlayer(services::Money chips) {
    platform::Preferences prefs(host);
    stacking::StoreRegularPlayer(prefs, host.now, chips);
    // Without the commit the values would stay in this short-lived Preferences and never reach the
    // host.
    prefs.Commit();
}

void GameRig::Create() {
    // The old game has to be closed first: make_unique builds the new one before the assignment
    // would destroy the old, and both would share the host.
    Close();
    game_ = std::make_unique<app::Game>(host.AsPlatform(), size, seed, settings);
}

void GameRig::Launch() {
    Create();
    Frame();
    Frame();
}

void GameRig::LaunchInto(std::string_view scene) {
    struct Detour : platform::Behaviour {
        using Behaviour::Behaviour;
        // Takes the name by value, because the coroutine is still waiting after the caller's
        // string is gone.
        platform::Routine To(std::string name) {
            co_await platform::Wait::EndOfFrame();
            engine_.LoadScene(name);
        }
    };
    Create();
    // The detour is younger than the boot controller, so its choice of scene is the last.
    auto& detour = Engine().world.Create().Add<Detour>();
    detour.StartRoutine(detour.To(std::string(scene)));
    Frame();
    Frame();
}

void GameRig::Close() {
    if (game_) Engine().Close();
    game_.reset();
    // Drops answers still queued, which could otherwise call into the game just destroyed.
    host.EndRun();
}

void GameRig::Frame(std::optional<float> seconds) {
    const float length = seconds.value_or(1 / framesPerSecond);
    // The clock moves in whole seconds and the rest is carried over: a frame of 2.5 seconds moves
    // it by 2 and leaves 0.5 for later frames. It moves before the frame runs, so the game sees
    // the new time in that frame.
    clockDue_ += length;
    const auto whole = static_cast<long long>(clockDue_);
    host.now += std::chrono::seconds(whole);
    clockDue_ -= static_cast<double>(whole);
    Engine().RunFrame(length);
    host.Poll();
}

void GameRig::Wait(float seconds) {
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) Frame();
}

void GameRig::WaitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the count, so one that already holds costs no frame, and the
    // last frame is still looked at. The default limit of 30 seconds is 1800 frames at 60 a
    // second.
    for (long frames = std::lround(limit * framesPerSecond); !condition(); --frames) {
        if (frames <= 0) {
            std::string seen;
            for (const std::string& text : Texts()) seen += " [" + text + "]";
            throw std::runtime_error("waited in vain in " + Engine().SceneName() + ", which shows" + seen);
        }
        Frame();
    }
}

void GameRig::WaitFor(std::string_view text) {
    WaitUntil([&] { return Sees(text); });
}

void GameRig::WaitForScene(std::string_view scene) {
    WaitUntil([&] { return Engine().SceneName() == scene; });
    // Lets the new scene run for a frame, so that a test does not look at a picture drawn before
    // the change.
    Frame();
}

void GameRig::Down(Vec2 point) {
    Engine().input.FingerDown(point);
    Frame();
}

void GameRig::Move(Vec2 point) {
    Engine().input.FingerMove(point);
    Frame();
}

void GameRig::Up() {
    Engine().input.FingerUp();
    Frame();
}

// Press and release fall in separate frames, so the game sees the finger down before it is lifted.
void GameRig::Tap(Vec2 point) {
    Down(point);
    Up();
}

void GameRig::TapText(std::string_view text) {
    WaitFor(text);
    // The bounds are in the coordinates of the drawn screen, while input is in window pixels,
    // hence `toWindow`. The wait above makes sure that there is a value.
    Tap(Screen().toWindow.Apply(FindText(text).value().Center()));
}

void GameRig::TapButton(std::string_view picture, int index) {
    WaitUntil([&] { return FindButton(picture, index).has_value(); });
    Tap(Screen().toWindow.Apply(FindButton(picture, index).value().Center()));
}

void GameRig::Swipe(Vec2 from, Vec2 to, float seconds) {
    // A tenth of a second at 60 frames makes 6 moves. The last one has the fraction 1 and so ends
    // at `to`.
    const int steps = std::max(platform::RoundToInt(seconds * framesPerSecond), 2);
    Down(from);
    for (int step = 1; step <= steps; ++step) {
        Move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    Up();
    Frame();
}

void GameRig::Press(platform::Key key) {
    Engine().input.PressKey(key);
    Frame();
}

void GameRig::Type(std::string_view text) {
    Engine().input.Type(text);
    Frame();
}

void GameRig::Resize(platform::PixelSize window) {
    // Kept as well as applied, so that a later launch starts with this window.
    size = window;
    Engine().screen.SetWindowSize(window);
    Frame();
}

std::vector<std::string> GameRig::Texts() const {
    std::vector<std::string> texts;
    for (auto& visible : VisibleTexts(Screen())) texts.push_back(std::move(visible.first));
    return texts;
}

bool GameRig::SeesPart(std::string_view part) const {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
}

bool GameRig::SeesPicture(std::string_view picture) const {
    const auto shows = [&](const platform::PictureDraw& draw) {
        const Rect screen(0, 0, Screen().size.width, Screen().size.height);
        // Overlapping the screen is enough for a picture, whereas a text needs its middle on it.
        return draw.picture.Name() == picture && draw.tint.a >= kVisibleAlpha &&
               screen.Overlaps(draw.transform.Bounds(draw.rect));
    };
    return std::ranges::any_of(Screen().sprites, shows) ||
           std::ranges::any_of(Screen().gui, [&](const auto& item) {
               const auto* draw = std::get_if<platform::PictureDraw>(&item);
               return draw && shows(*draw);
           });
}

std::optional<Rect> GameRig::FindText(std::string_view text) const {
    for (const auto& [shown, bounds] : VisibleTexts(Screen())) {
        if (shown == text) return bounds;
    }
    return std::nullopt;
}

std::optional<Rect> GameRig::FindButton(std::string_view picture, int index) const {
    for (const platform::ButtonArea& button : Screen().buttons) {
        // The countdown comes last in the condition, so just the matching buttons on the screen
        // use up the index: 1 finds the second of them.
        if (button.picture.Name() == picture && OnScreen(Screen(), button.bounds) && index-- == 0)
            return button.bounds;
    }
    return std::nullopt;
}

int GameRig::StoredInt(std::string_view key) {
    // Reads from the host afresh, so a change that the running game has not committed does not
    // show.
    return platform::Preferences(host).GetInt(key);
}

services::Money GameRig::StoredLong(std::string_view key) {
    platform::Preferences prefs(host);
    return services::GetLong(prefs, key);
}

void GameRig::Store(std::string_view key, platform::PreferenceValue value) {
    host.stored.insert_or_assign(std::string(key), std::move(value));
}

void GameRig::StoreLong(std::string_view key, services::Money value) {
    platform::Preferences prefs(host);
    services::SetLong(prefs, key, value);
    prefs.Commit();
}

}  // namespace test
