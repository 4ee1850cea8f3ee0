#pragma once

#include "menu/menu.h"

/// The pieces that several screens and dialogs draw.
namespace menu {

// Of a title's plate, as shares of the screen's height.
inline constexpr double kTitleWidth = 0.42;
inline constexpr double kPlateHeight = 0.06;

/// How far above its place a title still is while its screen fades in, in pixels.
double TitleSlide(const Menu& menu);
/// `width` is a share of the height.
void DrawTitle(Menu& menu, std::string_view title, double width = kTitleWidth, bool slides = true);
/// The plate at the bottom of the screen that shows the whole balance.
void DrawBalance(Menu& menu);

/// The place of a button in the bottom left corner, opposite the back button.
Rect LeftCorner(const Layout& layout);
enum class Guard { None, UntilSettled };
void DrawBackButton(Menu& menu, Guard guard);

/// The toast, if one is up and may show over what is drawn now.
void DrawToast(Menu& menu, double y);
/// The same just under the top of the screen.
void DrawTopToast(Menu& menu);

/// A walnut board in the middle of the screen, with a text in its upper part. `textSize` is a share of the
/// height, and the text shrinks to end above `textBottom`.
void DrawBoard(Menu& menu, double y, double height, std::string_view text, double textSize,
               double textBottom);

/// A dark pane with a long text that the player scrolls.
void DrawScrollingText(Menu& menu, const Rect& pane, const Style& style, std::string_view text);

enum class Answer { None, Yes, No };
/// The round buttons, each `side` across and `gap` from the middle of the screen.
Answer AskYesOrNo(Menu& menu, double y, double side, double gap);
bool YesButton(Menu& menu, double y, double side);

/// Golden rays, turned by `spin` times the menu's slow turn.
void DrawSunburst(Menu& menu, Vec2 center, double side, float spin, float alpha);

}  // namespace menu
