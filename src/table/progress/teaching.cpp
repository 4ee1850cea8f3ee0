/*
 * Chooses the hint to show from the pending flags and the state of the table, and retires hints as
 * they are learnt. The current hints are worked out afresh at each call and change nothing.
 * FitHintsToHand drops gestures that do not suit the hand, and MarkHintsSeen closes the round by
 * storing what was taught and bringing back what was put off. A hint thus lives in two places, a
 * flag in Hints and a stored mark, which have to change together.
 */
#include "table/progress/teaching.h"

#include "services/keys.h"
#include "table/controls/navigation.h"
#include "table/play/actions.h"
#include "table/play/betting.h"

namespace table {
namespace {

namespace key = services::key;

BettingHint HintIf(bool condition, BettingHint hint) {
    return condition ? hint : BettingHint::None;
}

/// The first that is pending is the only candidate: a later one does not stand in.
BettingHint NoBetHint(const Deck& deck) {
    const Hints& hints = deck.hints;
    const Money cash = deck.bankroll.cash;
    const bool played = deck.statistics.roundCount > 0;
    if (hints.showBetting)
        return HintIf(deck.round.roundTime > 3 && cash > 0 && !played, BettingHint::TapChips);
    if (hints.showRebet) {
        const bool idle = deck.gestures.doubleTapTimer < -2;
        return HintIf(cash >= deck.bankroll.lastBet && played && idle, BettingHint::Rebet);
    }
    if (hints.showAllIn) return HintIf(cash > 0 && played, BettingHint::AllIn);
    return HintIf(hints.showCardsLeft && cash > 0 && played, BettingHint::TapShoe);
}

// In the visit's first round the one candidate is taking a chip back. Later, while the hint for
// holding the bet is pending, a bet of 3 or 4 chips gives no hint at all, as it needs 5 and hides
// the one after it.
BettingHint OpenBetHint(const Deck& deck) {
    const Hints& hints = deck.hints;
    const auto chips = deck.round.chips.size();
    if (deck.statistics.roundCount == 0)
        return HintIf(hints.showRetrieve && hints.showBetting, BettingHint::TapBet);
    if (deck.bankroll.cash == 0) return BettingHint::None;
    if (hints.showRetrieveAll) return HintIf(chips >= 5, BettingHint::HoldBet);
    return HintIf(hints.showSwingRetrieve && chips >= 3, BettingHint::SwingBack);
}

// The flag is cleared in any case, but the mark is written only if the hint was pending.
void Learn(platform::Preferences& prefs, bool& pending, key::Key shown) {
    if (std::exchange(pending, false)) prefs.SetInt(shown, 1);
}

/// One that did not suit this round's hand comes up again.
void LearnOrRenew(platform::Preferences& prefs, bool& pending, key::Key shown) {
    Learn(prefs, pending, shown);
    // FitHintsToHand clears the flag and stores 0, so a hint it put off turns pending again here.
    // One that was learnt has a 1 and stays off.
    pending = prefs.GetInt(shown) == 0;
}

}  // namespace

bool AwaitsFirstChip(const Deck& deck) {
    return deck.round.phase == Phase::Betting && deck.round.chips.empty() && deck.round.roundTime > 0.5f;
}

BettingHint CurrentBettingHint(const Deck& deck) {
    if (HasOpenBet(deck)) return OpenBetHint(deck);
    return AwaitsFirstChip(deck) ? NoBetHint(deck) : BettingHint::None;
}

// Both gestures are taught on the first two cards of an unsplit hand, with the double tap going
// first.
PlayHint CurrentPlayHint(const Deck& deck) {
    const Round& round = deck.round;
    if (!CanAct(deck) || !deck.options.useHandGestures || round.player.Count() != 2 || round.IsSplit()) {
        return PlayHint::None;
    }
    if (deck.hints.showDoubleTap) return PlayHint::DoubleTap;
    return deck.hints.showSwipeGesture ? PlayHint::Swipe : PlayHint::None;
}

void NoteAllInHint(Deck& deck) {
    // Behind a panel or another screen the hint is not shown, and so does not count.
    deck.hints.showAllInRound |= IsTableInReach(deck) && CurrentBettingHint(deck) == BettingHint::AllIn;
}

// A total of 18 keeps the swipe and 10 keeps the double tap, while 14 puts both off. For the swipe
// that leaves 17 to 20.
void FitHintsToHand(Deck& deck) {
    const auto putOff = [&](bool& pending, key::Key shown) {
        if (std::exchange(pending, false)) deck.prefs.SetInt(shown, 0);
    };
    const int total = deck.round.player.BestHandTotal();
    if (total < 17 || total == kTwentyOne) putOff(deck.hints.showSwipeGesture, key::kSwipeGestureShown);
    if (total > 11) putOff(deck.hints.showDoubleTap, key::kDoubleTapShown);
}

// Runs from the last hint of the chain to the first, so one step is learnt per round. With the
// rebet done and all-in pending, this round learns all-in and the next the cards left. In the
// opposite order both would go at once.
void MarkHintsSeen(Deck& deck) {
    platform::Preferences& prefs = deck.prefs;
    Hints& hints = deck.hints;
    Learn(prefs, hints.showBetting, key::kBettingShown);
    if (!hints.showRebet && !hints.showAllIn) Learn(prefs, hints.showCardsLeft, key::kLeftCardsShown);
    if (!hints.showRebet) Learn(prefs, hints.showAllIn, key::kAllInShown);
    // Cleared after the two lines above have read it, so all-in is not marked as learnt before it
    // had a round of its own.
    if (prefs.GetInt(key::kRebetShown) == 1) hints.showRebet = false;
    // The flag steered the round that ends here and must not carry over to the next.
    hints.showAllInRound = false;
    LearnOrRenew(prefs, hints.showSwipeGesture, key::kSwipeGestureShown);
    LearnOrRenew(prefs, hints.showDoubleTap, key::kDoubleTapShown);
    prefs.SetInt(key::kSwipeShown, 1);
}

}  // namespace table
