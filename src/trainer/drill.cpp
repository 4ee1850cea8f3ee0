/*
 * Deals cards, keeps the running count and scores the answers. `Deal` sets up a question, `Answer`
 * checks it and deals again, and `Tick` runs its clock.
 */
#include "trainer/drill.h"

#include <algorithm>
#include <cmath>

namespace trainer {
namespace {

using services::Money;

/// The three counts that one more card can make of `previousCount`, in random order.
Options BuildOptions(int previousCount, platform::Random& random) {
    Options answers{previousCount - 1, previousCount, previousCount + 1};
    for (int& answer : answers) std::swap(answer, answers[random.Int(0, kOptionCount)]);
    return answers;
}

Money PointsFor(float secondsLeft, int stage, int level) {
    // Whole-number division throughout: 7.2 seconds left give 8 / 4 = 2, and with stage 6 and
    // level 3 the points are (2 + 18) / 4 = 5.
    const Money speedBonus = static_cast<Money>(std::ceil(secondsLeft)) / 4;
    return (speedBonus + Money{stage} * std::max(level, 0)) / 4;
}

}  // namespace

void CountingDeck::Shuffle(platform::Random& random) {
    services::SwapShuffle(cards, random);
    next = 0;
}

services::PlayingCard CountingDeck::Draw(platform::Random& random) {
    const services::PlayingCard card = cards[next++];
    if (next >= kCardsPerShuffle) Shuffle(random);
    return card;
}

Drill::Drill(platform::Random& random) : random_(random) {
    deck.Shuffle(random_);
}

void Drill::Deal() {
    // Must come before the card is counted, since the options surround the old count: from 3 they
    // are 2, 3 and 4.
    run.answers = BuildOptions(run.count, random_);
    run.newestCard = deck.Draw(random_);
    run.count += services::GetCount(run.newestCard.rank);
    ++run.stage;
}

bool Drill::Answer(int option, int level) {
    ++session.total;
    if (run.answers[option] != run.count) {
        run.ending = Ending::WrongAnswer;
        return false;
    }
    ++session.correct;
    Deal();
    // Uses the stage that `Deal` has just raised, but the time left from the question just
    // answered, so the clock is reset afterwards.
    run.point = services::AddMoney(run.point, PointsFor(run.time, run.stage, level));
    run.time = static_cast<float>(run.maxTimer);
    return true;
}

void Drill::Tick(float seconds) {
    if (run.ending) return;
    run.maxTimer = SecondsPerQuestion(run.stage);
    run.time -= seconds;
    if (run.time < 0) {
        run.time = 0;
        run.ending = Ending::TimeIsUp;
    }
}

void Drill::Restart() {
    // The deck and the session's tally carry on into the new run.
    run = {};
    Deal();
}

}  // namespace trainer
