#pragma once

#include "table_screen/sheet.h"

/// The small texts that several panels share.
namespace table_screen {

/// Blinks along the top of the screen, clear of the drawer's button. `down` is in screen heights.
void DrawNotice(const View& view, double down, int sizeDivisor, std::string_view text, double speed = 1);
/// Says for a moment that a change waits for the next game.
void DrawChangeNotice(const View& view);
/// Asks for the second press of the rules' reset button.
void DrawResetPrompt(const View& view);

/// "+$" and `amount`, or in Turkish `amount` and its sign, slanting across the corner of a button at
/// `middle`.
void DrawBonusRibbon(const View& view, Vec2 middle, const Style& style, std::string_view amount);

}  // namespace table_screen
