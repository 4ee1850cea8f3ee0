/*
 * Draws the dark layer over the whole view and the two small panels with a run's time and points.
 * Each panel is a background with an icon or currency sign on the left and a figure fitted beside
 * it.
 */
#include <cmath>

#include "services/number_text.h"
#include "trainer/screens/screens.h"

namespace trainer {
namespace {

constexpr double kPanelWidth = 0.2;
constexpr double kIconSize = 0.07;
constexpr double kIconX = -0.09;

platform::Style Figures(int size) {
    return platform::Style().Sized(size).Bold().Fitted();
}

void DrawTimer(const View& view, float time) {
    constexpr double kRowY = 0.115;
    view.gui.Box(view.Centered(0.1, kPanelWidth, 0.1), view.styles.background);
    view.gui.Box(view.Area(kIconX, kRowY, kIconSize, kIconSize), view.styles.clock);
    // Rounded up, so a time of 0.2 still shows 1 and 0 appears only when nothing is left.
    view.gui.Label(view.Area(0, kRowY, kIconSize, kIconSize), Figures(view.h / 20),
                   std::to_string(static_cast<int>(std::ceil(time))));
}

void DrawPoints(const View& view, services::Money points) {
    constexpr double kRowY = 0.215;
    view.gui.Box(view.Centered(0.21, kPanelWidth, 0.08), view.styles.background);
    view.gui.Box(view.Area(kIconX, kRowY, kIconSize, kIconSize), Figures(view.h / 25).Colored(kGold),
                 services::MoneyUnit(view.language));
    view.gui.Label(view.Area(-0.033, kRowY, 0.116, kIconSize), Figures(view.h / 28), std::to_string(points));
}

}  // namespace

void DrawDimmer(const View& view, float alpha) {
    // The white box takes its colour from this tint, so `alpha` alone sets how dark the view
    // becomes.
    const auto tint = view.gui.Tint(SetAlpha(platform::kBlack, alpha));
    view.gui.Box({0, 0, view.w, view.h}, view.styles.white);
}

void DrawTimerAndPoints(const View& view, const Run& run) {
    DrawTimer(view, run.time);
    DrawPoints(view, run.point);
}

}  // namespace trainer
