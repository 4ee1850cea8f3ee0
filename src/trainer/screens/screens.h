#pragma once

#include <optional>

#include "platform/user_locale.h"
#include "trainer/carousel.h"
#include "trainer/drill.h"
#include "trainer/screens/view.h"

/// The trainer's screens. They change nothing: each draws at the opacity in force, and tells what was
/// pressed.
namespace trainer {

void DrawDimmer(const View& view, float alpha);
void DrawTimerAndPoints(const View& view, const Run& run);

/// Gives the page whose button was pressed.
std::optional<int> DrawCarousel(const View& view, const InstructionCarousel& carousel);

/// Gives the option that was pressed.
std::optional<int> DrawQuestion(const View& view, const Options& answers);
/// Where the tick or cross for an option appears, in GUI points.
platform::Vec2 MarkPoint(const View& view, int option);

enum class GameOverChoice { Restart, Exit, Instructions };

std::optional<GameOverChoice> DrawGameOver(const View& view, const Run& run);

enum class ExitChoice { Leave, Stay };

struct VisitSummary {
    double seconds;
    Tally tally;
    services::Money earnings;
    services::Money cash;
};

std::optional<ExitChoice> DrawExitDialog(const View& view, const VisitSummary& summary,
                                         const platform::Locale& locale);

}  // namespace trainer
