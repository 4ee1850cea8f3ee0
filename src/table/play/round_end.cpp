/*
 * Takes a decided round through its end: booking, a pause to look at the outcome, and the sweep
 * that leaves a fresh round. EndRound starts a routine that moves the phase from Settled to
 * Clearable; ClearTableWhenDue then waits for a tap or the countdown and starts Flush, which
 * passes through Clearing. PlayClosingSound runs beside this and acts once the outcome is on show.
 */
#include "table/play/round_end.h"

#include "services/earnings.h"
#include "services/shuffle_sound.h"
#include "table/progress/accounts.h"
#include "table/progress/achievements.h"
#include "table/progress/leveling.h"
#include "table/progress/teaching.h"

namespace table {
namespace {

using platform::Routine;
using platform::Wait;

// In seconds.
constexpr float kBeforeOutcome = 0.8f;
constexpr float kBeforeClearable = 1.2f;
constexpr float kFlushCountdown = 2.2f;
constexpr float kSweepTime = 0.5f;

constexpr float kTopBarPop = 1.2f;

Routine Flush(Deck& deck) {
    // Set before the first wait, so that ClearTableWhenDue does not start a second sweep
    // meanwhile.
    deck.round.phase = Phase::Clearing;
    // A restart leaves no cards to sweep.
    if (!deck.round.restart) {
        deck.sounds.soundScoop.Play();
        co_await Wait::Seconds(kSweepTime);
    }
    deck.pieces.RemoveAll();
    // Hands, outcomes, timers and flags go in one stroke, restart included, so the old round must
    // not be needed below.
    deck.round = {};
    deck.cooldowns.deal = 0;
    deck.gestures.swipe = {};
    deck.zooms.ResetForRound();
}

void BookRound(Deck& deck) {
    MarkHintsSeen(deck);
    RecordRound(deck);
    AwardPoints(deck);
    StoreBankroll(deck);
    services::SendInfo(deck.data);
    // A restart has achieved nothing.
    if (!deck.round.restart) ReportAchievements(deck);
}

Routine ResetAll(Deck& deck) {
    Round& round = deck.round;
    // Takes the round out of the dealer's turn, where each further step would settle it again.
    round.phase = Phase::Settled;
    // Booked before the wait, so the result does not depend on the table being cleared.
    BookRound(deck);
    services::ShuffleSound::Remove(deck.engine);

    // Taps do not clear the table during this time, as the phase is not yet Clearable.
    co_await Wait::Seconds(kBeforeClearable);

    if (round.AnyHand(Result::Won)) deck.sounds.soundChipWin.Play();
    if (deck.bankroll.cash == 0) {
        deck.data.SendEvent("Table Event", "All In (Lost)", "Hand", round.player.bet + round.split.bet);
    }
    deck.bankroll.lastCash = deck.bankroll.cash;
    deck.prefs.Save();
    round.phase = Phase::Clearable;
    // After a restart there is no outcome to look at.
    round.flushCountdown = round.restart ? 0 : kFlushCountdown;
}

const platform::Sound& Fanfare(const Deck& deck) {
    // Winning an all-in outranks a natural.
    if (deck.round.allIn) return deck.sounds.soundAllInWin;
    return deck.round.player.outcome == Outcome::Natural ? deck.sounds.soundBlackjack : deck.sounds.soundWin;
}

}  // namespace

void EndRound(Deck& deck) {
    if (!deck.round.restart) deck.cooldowns.show = kBeforeOutcome;
    deck.StartRoutine(ResetAll(deck));
}

bool IsOutcomeShown(const Deck& deck) {
    const Round& round = deck.round;
    return round.IsOver() && round.phase != Phase::Clearing && (round.hole.LiesOpen() || round.restart) &&
           deck.cooldowns.show < 0 && deck.cooldowns.deal < 0;
}

void ClearTableWhenDue(Deck& deck, float dt) {
    if (deck.round.phase != Phase::Clearable) return;
    // Untouched, a round is swept about 1.2 + 2.2 = 3.4 seconds after its end. A restart begins at
    // 0, so the first step of time takes it below.
    deck.round.flushCountdown -= dt;
    // With the exit panel open a tap does not count, though the countdown runs on.
    const bool tapped = !deck.panels.exitScreen && deck.engine.input.TouchIs(platform::TouchPhase::Began);
    if (tapped || deck.round.flushCountdown < 0) deck.StartRoutine(Flush(deck));
}

void PlayClosingSound(Deck& deck) {
    // The order matters: the flag is set only once the outcome is shown, or the sound would be
    // used up unheard. The fresh round clears it.
    if (!IsOutcomeShown(deck) || std::exchange(deck.round.donePlayingSound, true)) return;
    // A win also gets the plain chip sound while soundWin is still playing.
    if (!deck.round.AnyHand(Result::Won) || deck.sounds.soundWin.IsPlaying()) {
        return deck.sounds.PlayChipCollectSound();
    }
    Fanfare(deck).Play();
    deck.zooms.topScale = kTopBarPop;
}

}  // namespace table
