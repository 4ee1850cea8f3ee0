#include "table/controls/tilt.h"

#include "services/keys.h"
#include "table/controls/navigation.h"
#include "table/play/actions.h"
#include "table/play/betting.h"

namespace table {
namespace {

// Changes of the acceleration from one step to the next, in g. A swing back is a rise.
constexpr float kWindUp = 0.3f;
constexpr float kWindUpInPlay = 0.35f;
constexpr float kChipSwing = 0.5f;
constexpr float kHitSwing = 0.7f;
/// The square of the acceleration that makes a swing a throw.
constexpr float kThrowForce = 5;

// How long further swings are ignored, in seconds.
constexpr float kAfterWindUp = 0.15f;
constexpr float kAfterChips = 0.2f;
constexpr float kAfterHit = 0.45f;

void SwingWhileBetting(Deck& deck, float rise) {
    float& lock = deck.gestures.compensateSecs;
    // A swing the wrong way is the wind-up or the recoil of something else.
    if (HasOpenBet(deck) ? rise < -kWindUp : rise > kWindUp) lock = kAfterWindUp;
    if (lock >= 0) return;

    const bool thrown = rise < -kChipSwing && deck.engine.input.Acceleration().SquaredLength() > kThrowForce;
    if (thrown && CanGoAllIn(deck)) {
        GoAllIn(deck);
        deck.data.ReportAchievement("throw_the_chips");
        lock = kAfterChips;
    } else if (rise > kChipSwing) {
        TakeBackBet(deck);
        deck.hints.showSwingRetrieve = false;
        deck.prefs.SetInt(services::key::kSwingRetrieveShown, 1);
        lock = kAfterChips;
    }
}

void SwingInPlay(Deck& deck, float rise) {
    float& lock = deck.gestures.compensateSecs;
    if (rise < -kWindUpInPlay) lock = kAfterWindUp;
    if (rise <= kHitSwing || lock >= 0 || !CanAct(deck)) return;
    Hit(deck);
    lock = kAfterHit;
}

}  // namespace

void ProcessTilt(Deck& deck) {
    const float now = deck.engine.input.Acceleration().y;
    const float rise = now - std::exchange(deck.gestures.lastFrameAcceleration, now);
    if (deck.options.useHandGestures && IsTableInReach(deck)) {
        if (deck.round.phase == Phase::Betting) {
            SwingWhileBetting(deck, rise);
        } else {
            SwingInPlay(deck, rise);
        }
    }
    deck.gestures.compensateSecs -= platform::kFixedStep;
}

void IgnoreShake(Deck& deck) {
    deck.gestures.compensateSecs = kAfterChips;
}

}  // namespace table
