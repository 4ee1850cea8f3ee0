/*
 * Draws the statistics screen, with its graphs and boxes of lifetime figures, and moves the
 * graphs. The step turns a flick into a new target page and slides the position towards it, and
 * the drawing reads that position.
 */
#include "menu/screens/screens.h"
#include "menu/widgets.h"

namespace menu {
namespace {

constexpr services::StatisticsLayout kLayout{.top = 0.25f,
                                             .earningsLabelGap = 0.02f,
                                             .cashAxis = 0.45f,
                                             .tallestCashBar = 0.11f,
                                             .cashLabelGap = 0.02f,
                                             .boxesTop = 0.565f,
                                             .boxRowStep = 0.08f};
constexpr double kGraphFlickSpeed = 1.5;

void DrawFigures(Menu& menu) {
    const Styles& styles = menu.styles;
    const services::StatisticsPanel panel{menu.engine,     menu.language, kLayout,
                                          styles.statsBox, styles.white,  styles.whiteDot};
    const auto zoom = menu.ZoomPanel();
    panel.DrawGraphs(GetGraphReady(menu.engine), menu.graphs.position, menu.fades.alpha);
    panel.DrawBoxes(LifetimeStatistics(menu.engine, menu.language));
    DrawTitle(menu, kStatisticsTitle[menu.language]);
}

}  // namespace

void DrawStatistics(Menu& menu) {
    DrawFigures(menu);
    // The button is tested before the fade, so that it is drawn even while its press cannot act
    // yet.
    if (menu.gui.Button(LeftCorner(menu.layout), menu.styles.restart) && menu.fades.Settled())
        menu.Show(MenuStage::ResetChoices);
    DrawBackButton(menu, Guard::UntilSettled);
}

void StepStatistics(Menu& menu, float dt) {
    // Unlike FlickOnPage, this takes a flick at any height of the screen. On one 1000 pixels high
    // it must be faster than 1500 pixels a second.
    menu.graphs.Turn(menu.graphs.gestures.Flick(menu.engine.input, menu.layout, kGraphFlickSpeed));
    menu.graphs.Slide(dt);
}

}  // namespace menu
