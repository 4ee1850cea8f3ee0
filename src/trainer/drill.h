#pragma once

#include <array>
#include <optional>

#include "services/cards.h"
#include "services/money.h"

/// The Hi-Lo drill: a card is dealt, and the player names the running count before the time is up.
namespace trainer {

/// One deck, shuffled again whenever `kCardsPerShuffle` of its cards are out.
struct CountingDeck {
    static constexpr int kCardsPerShuffle = 19;

    std::array<services::PlayingCard, services::kCardsInDeck> cards = services::FullDeck();
    int next = 0;

    void Shuffle(platform::Random& random);
    services::PlayingCard Draw(platform::Random& random);
};

enum class Ending { WrongAnswer, TimeIsUp };

inline constexpr int kOptionCount = 3;
using Options = std::array<int, kOptionCount>;

/// The seconds that a question gets at this stage of a run.
constexpr int SecondsPerQuestion(int stage) {
    if (stage <= 4) return 10;
    if (stage <= 14) return 5;
    return stage <= 49 ? 3 : 2;
}

/// From a first card to a wrong answer or a time-out.
struct Run {
    int stage = 0;  ///< The cards dealt so far.
    int count = 0;  ///< Of all of them: a reshuffle does not reset it.
    services::PlayingCard newestCard;
    Options answers{};                   ///< Exactly one is `count`.
    services::Money point = 0;           ///< Earned, and not yet in the bankroll.
    float time = SecondsPerQuestion(0);  ///< Left for the question.
    /// What the next question will get. It follows `stage` in `Drill::Tick`, so the answer that reaches a
    /// faster stage still earns the slower time.
    int maxTimer = SecondsPerQuestion(0);
    std::optional<Ending> ending;

    bool HasBegun() const { return stage > 0; }
    int RightAnswers() const { return HasBegun() ? stage - 1 : 0; }
};

/// The answers of all runs of one visit.
struct Tally {
    int total = 0;
    int correct = 0;

    int Wrong() const { return total - correct; }
};

class Drill {
public:
    explicit Drill(platform::Random& random);

    CountingDeck deck;
    Run run;
    Tally session;

    /// Counts the next card and offers new answers.
    void Deal();
    /// True if the option is right, which scores and deals the next card. A wrong one ends the run.
    bool Answer(int option, int level);
    /// Lets time pass, which may end the run.
    void Tick(float seconds);
    /// Drops the run, with its points, and deals the first card of a new one.
    void Restart();

private:
    platform::Random& random_;
};

}  // namespace trainer
