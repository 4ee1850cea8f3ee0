#pragma once

#include <vector>

#include "platform/random.h"
#include "services/cards.h"
#include "table/state/rules.h"

namespace table {

class Shoe {
public:
    /// Filled and shuffled. It takes a generator of its own from `random`, so that what the sounds and
    /// effects draw, frame by frame, has no say in the cards.
    Shoe(const Rules& rules, platform::Random& random);

    std::vector<services::PlayingCard> cards;
    int next = 0;
    /// The Hi-Lo count of the cards shown since the last shuffle.
    int runningCount = 0;

    int CutCardIndex() const { return cutCardIndex_; }
    /// Before the cut card.
    int CardsLeft() const { return cutCardIndex_ - next; }
    bool AtCutCard() const { return CardsLeft() <= 0; }

    /// The cut card must not have been reached.
    services::PlayingCard Take() { return cards[next++]; }
    void CountShown(services::PlayingCard card) { runningCount += services::GetCount(card.rank); }
    /// All the cards, also those that lie on the table.
    void Shuffle();

private:
    int cutCardIndex_;
    platform::Random random_;
};

}  // namespace table
