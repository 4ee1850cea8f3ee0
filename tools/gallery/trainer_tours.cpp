/*
 * Builds the single tour of the counting trainer, whose steps answer the questions by reading the
 * expected count out of the running game.
 */
#include "steps.h"
#include "trainer/count_instructions.h"

namespace gallery {
namespace {

// The run is looked up when the step is played, not when the tour is built, so the same step can
// be repeated while the answers change.
Step Answer(bool rightly) {
    return [=](Player& player) {
        const trainer::Run& run =
            player.GetEngine().world.MainCamera().Get<trainer::CountInstructions>()->drill.run;
        // With the answers 3, 5, 4 and a count of 5, a right answer finds position 1 and a wrong
        // one position 0.
        const auto option =
            std::ranges::find_if(run.answers, [&](int answer) { return (answer == run.count) == rightly; });
        player.Press("cardTotalBackground", static_cast<int>(option - run.answers.begin()));
    };
}

}  // namespace

std::vector<Tour> TrainerTours() {
    const Step right = Answer(true);
    return {{.shots = {
                 {"trainer-page-1", {Press("Menu/count"), WaitFor("gestureInstruction")}},
                 {"trainer-page-2", {Press("yes")}},
                 {"trainer-page-3", {Press("yes")}},
                 {"trainer-page-4", {Press("yes")}},
                 {"trainer-page-5", {Press("yes")}},
                 {"trainer-page-6", {Press("yes")}},
                 {"trainer-ready", {Press("yes")}},
                 {"trainer-question", {Press("playNew"), Wait(2), right, right, right, right, right}, 0.5f},
                 {"trainer-wrong-answer", {Answer(false)}, 2},
                 {"trainer-time-is-up", {Press("restart"), Wait(11)}},
                 {"trainer-exit", {Back}},
             }}};
}

}  // namespace gallery
