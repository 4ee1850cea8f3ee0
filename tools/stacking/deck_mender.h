#pragma once

#include "platform/object.h"
#include "trainer/drill.h"

namespace stacking {

/// Waits for the reshuffle of a trainer's deck that was stacked, and puts back the cards that it lacks.
class DeckMender : public platform::Behaviour {
public:
    DeckMender(platform::Object& object, trainer::CountingDeck& deck);

private:
    platform::Routine MendAfterShuffle();

    trainer::CountingDeck& deck_;
};

}  // namespace stacking
