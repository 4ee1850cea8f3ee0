#pragma once

#include "table/deck.h"

/// What the drawer's buttons and its bonus panel do. None clicks.
namespace table {

/// From the top of the column.
enum class DrawerItem { Strategy, GestureHelp, Settings, Rules, EarnChips, Privacy, Exit };

inline constexpr int kDrawerItemCount = 7;

/// While a panel is up, only the buttons that close it act.
bool CanChoose(const Deck& deck, DrawerItem item);
void Choose(Deck& deck, DrawerItem item);

/// Plays a rewarded video, or tells the player why there is none.
void RequestVideo(Deck& deck);
/// With the drawer.
void CloseBonusPanel(Deck& deck);

}  // namespace table
