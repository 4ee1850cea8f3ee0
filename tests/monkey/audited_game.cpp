/*
 * Runs the game frame by frame and has each frame's drawing and bookkeeping checked, across
 * relaunches and scene changes. Relaunch must come first, since it creates the ledger that Check
 * relies on. A witness placed in the world shares seen_ and sceneWasLeft_ with this class, and
 * Check hands them to the ledger after the frame.
 */
#include "monkey/audited_game.h"

#include "monkey/circumstances.h"
#include "monkey/draw_check.h"

namespace monkey {

void AuditedGame::Relaunch() {
    rig.Close();
    // The old run is audited after closing and before the circumstances change, or the ledger
    // would be comparing against an altered store.
    if (ledger_) ledger_->AuditClosing();
    ChangeCircumstances(rig, dice_);
    ledger_.emplace(rig, coverage);
    quit_ = false;
    ++visits;
    rig.Launch();
    rig.Engine().world.Create().Add<Witness>(seen_, sceneWasLeft_);
    seen_ = Look(rig.Engine().world);
    Check(false);
}

void AuditedGame::Frame(std::optional<float> seconds) {
    rig.Frame(seconds);
    ++frames;
    // Read before Check, which empties the event log.
    const bool wantsVideo = rig.host.Count("video") > 0;
    quit_ |= rig.host.Count("quit") > 0;
    Check(std::exchange(sceneWasLeft_, false));
    if (wantsVideo) PlayVideo();
}

void AuditedGame::Wait(float seconds) {
    // Rounds to whole frames, so a wait below half a frame runs none.
    for (int left = platform::RoundToInt(seconds / platform::kLongestFrame); left > 0; --left)
        Frame(platform::kLongestFrame);
}

void AuditedGame::Check(bool sceneWasLeft) {
    CheckDraws(rig.Screen());
    ledger_->Audit(seen_, sceneWasLeft);
    coverage.Note(seen_);
    rig.host.events.clear();
    rig.host.analyticsEvents.clear();
    rig.Engine().resources.TakeChanges();
    if (!sceneWasLeft) return;
    ++visits;
    // The audit above needed the old sighting; from here on the new scene counts.
    seen_ = Look(rig.Engine().world);
}

void AuditedGame::PlayVideo() {
    rig.Engine().SetPaused(true);
    rig.Engine().SetPaused(false);
    // One video in four is broken off, and earns no note in the ledger.
    if (!dice_.OneIn(4)) {
        rig.host.FinishVideo();
        ledger_->NoteVideoWatched();
    }
    Frame(0);
}

}  // namespace monkey
