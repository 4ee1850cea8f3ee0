#pragma once

#include <functional>

#include "host/window/game_window.h"
#include "measures.h"

namespace bench {

/// Puts a rich player who has seen all dialogs and hints into a new data folder.
void StorePlayer(const std::filesystem::path& dataDir);

/// Plays the game in its real window, and times each frame. Whatever cannot be done throws.
class Player {
public:
    /// How the frames follow each other.
    enum class Tempo {
        Real,      ///< Sixty a second, as a player sees them.
        Unpaused,  ///< The same frames, without the pauses between them.
        Skimming,  ///< The longest frames that the game allows, and only some are drawn.
    };

    /// Of the frames that were drawn, in milliseconds.
    struct Times {
        Samples logic;
        Samples whole;

        double Slowest() const { return std::ranges::max(whole); }
    };

    explicit Player(const host::WindowOptions& options);

    host::GameWindow window;
    platform::Engine& engine = window.GetSession().GetEngine();
    Tempo tempo = Tempo::Real;
    Times times;
    /// Called after each frame, outside its time.
    std::function<void()> afterFrame;

    void Frame();
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition);
    void Tap(platform::Vec2 point);
    void TapButton(const std::function<bool(const platform::ButtonArea&)>& isWanted);
    /// Taps the button with this picture, and lets what it opens come to rest.
    void Push(std::string_view picture);
    void GoBack();

    /// Shows frames at the real tempo until all that is loaded is painted.
    void AwaitPainters();
    /// Gives the milliseconds until the scene is on the screen and all that it loads is painted.
    double Enter(std::string_view scene);
    /// Bets a few chips and plays basic strategy until the table is clear again.
    void PlayRound();

    /// The pictures and texts of the last frame that reach into the window.
    int QuadsShown() const;

private:
    float Step() const;

    long long frames_ = 0;
    int rounds_ = 0;
};

}  // namespace bench
