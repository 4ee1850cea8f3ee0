#pragma once

#include <ostream>

#include "monkey/audited_game.h"

namespace monkey {

/// Does to the game whatever its dice say. The same seed does the same again.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : dice_(seed) {}

    /// Throws a `Fault` that tells where it was found.
    void Play(long inputs);
    const Coverage& Reached() const { return game_.coverage; }
    void PrintSummary(std::ostream& out) const;

private:
    struct Move {
        std::string_view name;
        void (Monkey::*make)();
        /// How often it is made in the menu, at the table and in the trainer.
        std::array<int, 3> weights;
    };

    const Move& ChooseMove();
    void Idle();

    // The moves.
    void TapButton();
    void PlayOn();
    void TapBesideButton();
    void DoubleTap();
    void Hold();
    void Swipe();
    void SwipeAcross();
    void Fumble();
    void PressBack();
    void PressMenu();
    void Type();
    void Tilt();
    void Resize();
    void Pause();
    void Stall();
    void ChangeFrameRate();
    void MoveClock();
    void Relaunch();
    void AnswerRight();
    void StageRarity();
    void FindWayOut();

    /// Only by waiting, the back key and buttons that are on the screen.
    void Persist(const std::function<bool()>& done, const char* otherwise);

    // In the window's pixels.
    platform::Vec2 AnyPoint();
    /// What the screen shows of the buttons that are `wanted`.
    std::vector<platform::Rect> Buttons(const std::function<bool(const platform::ButtonArea&)>& wanted = {});
    /// Anywhere, if there is none.
    platform::Vec2 PointOn(const std::vector<platform::Rect>& buttons);
    platform::Vec2 OnScreen(double across, double down);

    void Tap(platform::Vec2 point);
    void Drag(platform::Vec2 from, platform::Vec2 to);
    platform::Input& Input() { return game_.rig.Engine().input; }

    Dice dice_;
    AuditedGame game_{dice_};
    long inputs_ = 0;
    long waysOut_ = 0;
};

}  // namespace monkey
