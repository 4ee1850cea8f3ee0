#pragma once

#include <string>
#include <vector>

#include "support/game_rig.h"

namespace test {

/// The cards on the cloth, the newest last.
std::vector<platform::SpriteDraw> CardsOnScreen(const GameRig& game);
/// The Hi-Lo value of a card, known apart from the game's own rule.
int HiLoValue(const platform::SpriteDraw& card);

/// A player of the trainer who counts from what is on the screen.
class TrainerRig : public GameRig {
public:
    static constexpr services::Money kChips = 1000;
    static constexpr int kLevel = 5;

    /// The player has `kChips`, is at `kLevel` and has read the rules.
    TrainerRig();

    int count = 0;  ///< Of the run, as far as the player has seen it.

    void Enter();
    /// Presses Play and waits for the first card.
    void Play();
    /// Answers the card that is up, and counts the next.
    void AnswerRight(int times = 1);
    void AnswerWrong();
    void Restart();

    std::vector<platform::ButtonArea> Options() const;
    /// Throws unless exactly one option is the count.
    platform::Rect RightOption() const;
    int SecondsShown() const { return std::stoi(Texts().at(0)); }
    services::Money PointsShown() const { return std::stoll(Texts().at(2)); }
    services::Money EarningsToday() { return StoredLong("04/03/26"); }

private:
    void CountFirstCard();
};

}  // namespace test
