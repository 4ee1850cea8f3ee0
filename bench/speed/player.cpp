/*
 * Plays the game through its real window by feeding it touches and keys. All methods that let time
 * pass go through Frame, so the tempo decides for all of them how long a step is, whether it is
 * drawn and timed, and whether a pause follows it.
 */
#include "speed/player.h"

#include <thread>

#include "stacking/regular_player.h"
#include "strategy/strategy.h"
#include "table/play/betting.h"

namespace bench {
namespace {

constexpr services::Money kBankroll = 1'000'000;
constexpr float kRealStep = 1.0f / 60;
constexpr int kSkimmedFramesToADrawnOne = 5;
constexpr float kSecondsToComeToRest = 0.8f;
constexpr double kPatienceMilliseconds = 60'000;
constexpr int kMostChipsBet = 4;

}  // namespace

void StorePlayer(const std::filesystem::path& dataDir) {
    const host::DataFolder folder(dataDir);
    host::PreferenceFile store(folder / "preferences.db");
    platform::Preferences prefs(store);
    stacking::StoreRegularPlayer(prefs, host::LinuxDesktop().Now(), kBankroll);
    prefs.Commit();
}

Player::Player(const host::WindowOptions& options) : window(options) {
    // The same seed in each run, so that chance does not set the figures of two runs apart.
    engine.random = platform::Random(1);
}

float Player::Step() const {
    return tempo == Tempo::Skimming ? platform::kLongestFrame : kRealStep;
}

void Player::Frame() {
    // Counted from the start of the frame, so only the rest of the 16.7 ms is slept: 12.7 after a
    // frame of 4, nothing after one of 20.
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRealStep);
    const Stopwatch whole;
    window.HandleEvents();
    // Leaves out the events before and the drawing after; `whole` has all three.
    const Stopwatch logic;
    window.Advance(Step());
    if (tempo != Tempo::Skimming) {
        times.logic.push_back(logic.Milliseconds());
        window.Draw();
        times.whole.push_back(whole.Milliseconds());
    } else if (++frames_ % kSkimmedFramesToADrawnOne == 0) {
        window.Draw();
    }
    if (afterFrame) afterFrame();
    if (tempo == Tempo::Real) std::this_thread::sleep_until(due);
}

void Player::Wait(float seconds) {
    // A wait of 0.8 seconds is 48 frames of 1/60; one shorter than half a step is none.
    for (long frames = std::lround(seconds / Step()); frames > 0; --frames) Frame();
}

void Player::WaitUntil(const std::function<bool()>& condition) {
    // The condition is looked at before the first frame, so one that holds already costs no frame.
    for (const Stopwatch waited; !condition(); Frame()) {
        if (waited.Milliseconds() > kPatienceMilliseconds) {
            throw std::runtime_error("Waited in vain in " + engine.SceneName() + ".");
        }
    }
}

void Player::Tap(platform::Vec2 point) {
    engine.input.FingerDown(point);
    // A frame between down and up, so that the game sees the finger touch before it lifts.
    Frame();
    engine.input.FingerUp();
    Frame();
}

void Player::TapButton(const std::function<bool(const platform::ButtonArea&)>& isWanted) {
    // Held across the frames of the wait, which relies on LastFrame() referring to one and the
    // same list.
    const auto& buttons = engine.LastFrame().buttons;
    WaitUntil([&] { return std::ranges::any_of(buttons, isWanted); });
    Tap(std::ranges::find_if(buttons, isWanted)->bounds.Center());
}

void Player::Push(std::string_view picture) {
    TapButton([&](const platform::ButtonArea& button) { return button.picture.Name() == picture; });
    Wait(kSecondsToComeToRest);
}

void Player::GoBack() {
    engine.input.PressKey(platform::Key::Back);
    Wait(kSecondsToComeToRest);
}

void Player::AwaitPainters() {
    const Tempo before = std::exchange(tempo, Tempo::Real);
    Frame();
    WaitUntil([this] { return !window.GetRenderer().IsBusy(); });
    tempo = before;
}

double Player::Enter(std::string_view scene) {
    const Stopwatch watch;
    engine.LoadScene(scene);
    // This frame is the old scene's last.
    Frame();
    AwaitPainters();
    return watch.Milliseconds();
}

void Player::PlayRound() {
    table::Deck& deck = *engine.world.FindAll<table::Deck>().at(0);
    const auto rack = table::ChipWindow(deck);
    // One to four chips in turn: round 0 bets rack[0], round 3 bets rack[3] down to rack[0], and
    // round 4 starts over.
    for (int chip = rounds_++ % kMostChipsBet; chip >= 0; --chip) {
        table::PlaceChip(deck, rack[chip], {0, -4});
        Wait(0.1f);
    }
    table::ConfirmBet(deck);
    if (deck.round.phase == table::Phase::Betting) throw std::runtime_error("The table does not deal.");
    WaitUntil([&] {
        // Runs before each frame of the wait, and does nothing but decline insurance while no move
        // is due.
        PlayBasicStrategy(deck);
        return deck.round.phase >= table::Phase::Clearable;
    });
    Tap({0.2 * engine.screen.Width(), 0.3 * engine.screen.Height()});
    WaitUntil([&] { return deck.round.phase == table::Phase::Betting; });
}

int Player::QuadsShown() const {
    const platform::DrawList& list = engine.LastFrame();
    const platform::Rect screen(0, 0, list.size.width, list.size.height);
    const auto shows = [&](const auto& draw) { return screen.Overlaps(draw.transform.Bounds(draw.rect)); };
    const auto showsInGui = [&](const auto& element) { return std::visit(shows, element); };
    return static_cast<int>(std::ranges::count_if(list.sprites, shows) +
                            std::ranges::count_if(list.gui, showsInGui));
}

}  // namespace bench
