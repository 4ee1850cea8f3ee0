/*
 * Carries out the exit screen's two answers, either storing and reporting the player's results
 * before loading the menu, or bringing the table's controls back.
 */
#include "table/controls/leaving.h"

#include "services/earnings.h"
#include "services/keys.h"
#include "services/scenes.h"
#include "table/progress/accounts.h"

namespace table {
namespace {

namespace key = services::key;

constexpr int kSecondsBeforeRating = 180;

bool MayAskForRating(const Deck& deck) {
    // Both must hold: 180 stored seconds on the second start pass, but 179 seconds or a first
    // start do not.
    return deck.prefs.GetInt(key::kTotalTime) >= kSecondsBeforeRating && deck.data.gameStartCount >= 2;
}

}  // namespace

void LeaveTable(Deck& deck) {
    StoreBankroll(deck);
    deck.data.ReportScore("level", deck.prefs.GetInt(key::kHighestLevel));
    if (MayAskForRating(deck)) deck.prefs.SetInt(key::kCanOfferRate, 1);
    services::SendInfo(deck.data);
    deck.engine.LoadScene(services::scene::kMainMenu);
}

void StayAtTable(Deck& deck) {
    deck.panels.exitScreen = false;
    deck.fades.FadeInControls();
    // And a bankrupt panel that is up.
    deck.fades.alphaBonus = 0;
}

}  // namespace table
