#pragma once

#include "table/deck.h"

/// The ways between the table and what can lie over it, shared by buttons, keys and swipes. None clicks.
namespace table {

/// The one screen that is drawn. Of those that are wanted, the first wins.
enum class Mode { RulesSetup, GestureTutorial, ExitStats, BankruptPanel, TableHud };

Mode CurrentMode(const Deck& deck);
/// Nothing but the drawer's column covers the table, so its buttons show and its gestures count.
bool IsTableInReach(const Deck& deck);

/// Closing it closes its panel too.
void ToggleDrawer(Deck& deck);
/// With the drawer.
void OpenBonusPanel(Deck& deck);
void OpenBankruptPanel(Deck& deck);
void OpenExitScreen(Deck& deck);

inline constexpr int kTutorialPages = 5;
/// From the last page, the strip slides on out of sight and the tutorial counts as seen.
void TurnTutorialPage(Deck& deck);
void CloseTutorial(Deck& deck);
/// Closes it once the strip has slid on past its last page.
void EndTutorialOutOfSight(Deck& deck);

/// Shows the shoe's read-out for a moment, or puts it away.
void ToggleShoePanel(Deck& deck);

}  // namespace table
