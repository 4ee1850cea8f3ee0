#pragma once

#include "table_screen/sheet.h"

/// What the first-run rules screen and the settings panel's rules page share.
namespace table_screen {

std::string_view RuleCaption(const View& view, table::Rule rule);

/// How an editor lists the rules, in screen heights.
struct RuleList {
    double firstRow;  ///< The line that its texts lie on.
    double margin;    ///< The texts stay within this of the middle.
    PerLanguage<double> captionSize;
    PerLanguage<double> valueSize;
    PerLanguage<double> dealerActionSize;  ///< Of its value, the longest of all.
};

/// The caption, and the stored value as a button. True when that is pressed.
bool DrawRuleRow(const View& view, const Sheet& sheet, const RuleList& list, table::Rule rule,
                 std::string_view caption);

/// The edge of the stored rules on the line `down`: the redder the more it favours the house, and the
/// greener the more it favours the player.
void DrawHouseEdge(const View& view, double down, const Style& captionStyle, std::string_view caption,
                   const Style& valueStyle);

}  // namespace table_screen
