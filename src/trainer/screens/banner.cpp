/*
 * Draws a centred ribbon, zoomed about its own pivot, with padding that keeps the text off the
 * tails and the strip below the band.
 */
#include "trainer/screens/banner.h"

namespace trainer {
namespace {

constexpr double kWidth = 0.5625;
constexpr double kScreenMargin = 0.01;

// In heights of the ribbon.
constexpr double kTail = 0.55;
constexpr double kBelowBand = 0.12;

}  // namespace

void DrawBanner(const View& view, const BannerPlace& place, float zoom, const platform::Style& style,
                std::string_view text) {
    // Divided by the zoom, which scales the box afterwards: a view 0.5 wide at zoom 0.9 gives 0.48
    // / 0.9 = 0.533.
    const double width = std::min(kWidth, (view.Width() - 2 * kScreenMargin) / zoom);
    const auto side = static_cast<float>(kTail * place.height * view.h);
    const auto below = static_cast<float>(kBelowBand * place.height * view.h);
    const auto zoomed = view.Zoom(zoom, place.pivotY);
    view.gui.Box(view.Centered(place.y, width, place.height),
                 style.Bold().Fitted().Padded({side, 0, side, below}), text);
}

}  // namespace trainer
