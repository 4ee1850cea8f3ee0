#pragma once

#include "table_screen/sheet.h"

/// The three pages of the settings panel, and what they share.
namespace table_screen {

void DrawOptionsPage(const View& view, const Sheet& sheet);
void DrawPrivacyPage(const View& view, const Sheet& sheet);
void DrawRulesPage(const View& view, const Sheet& sheet);

void DrawPageTitle(const View& view, const Sheet& sheet, double down, std::string_view title);
/// The board of the options and privacy pages, with the button that closes panel and drawer.
void DrawPageBoard(const View& view, const Sheet& sheet);
/// True when it is pressed.
bool DrawCheckBox(const View& view, const Sheet& sheet, double left, double top, bool ticked);

}  // namespace table_screen
