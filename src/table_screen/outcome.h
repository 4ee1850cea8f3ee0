#pragma once

#include "table_screen/view.h"

namespace table_screen {

/// How each hand has ended.
void DrawOutcomeBanners(const View& view);
/// What the round has won, in a glow.
void DrawPrize(const View& view);

/// The box of an unsplit hand's total. The outcome banner ends under it: together they centre themselves
/// and rise clear of the cards' indices. It is laid out here, with the banner, since where it stands follows
/// the banner's width, which follows the outcome's text.
Rect PlayerTotalBox(const View& view);
/// The rays behind a prize or a 21, turned by `degrees`.
void DrawGlow(const View& view, const Rect& rect, float degrees, float alpha);

}  // namespace table_screen
