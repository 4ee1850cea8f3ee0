#pragma once

#include "table_screen/sheet.h"

/// The small texts that several panels share.
namespace table_screen {

/// Blinks for a moment on the line `down` after a video could not be shown.
void DrawVideoError(const View& view, const Sheet& sheet, double down);
/// Says for a moment that a change waits for the next game.
void DrawChangeNotice(const View& view);
/// Asks for the second press of the rules' reset button.
void DrawResetPrompt(const View& view);

/// "+$" and `amount`, or in Turkish `amount` and its sign, slanting across the corner of a button at
/// `middle`.
void DrawBonusRibbon(const View& view, Vec2 middle, Color color, std::string_view amount);

}  // namespace table_screen
