#pragma once

#include "menu/menu.h"

/// The menu's modal dialogs. Each `Draw` also handles the presses of its buttons.
namespace menu {

/// The first of the pending dialogs, which is the one drawn; null if there is none.
const Dialog* ShownDialog(const Dialogs& dialogs);
bool AnyDialogOpen(const Dialogs& dialogs);
/// Draws the first of the pending dialogs; false if there is none.
bool DrawDialog(Menu& menu);
/// Gives the back key to the dialogs; false if none of them takes it.
bool DismissDialog(Menu& menu);

void DrawPrivacyNotice(Menu& menu);

/// Each of the two is raised once in an installation's life, at the first menu of a launch, for a player who
/// has got to like this game and lacks that one.
void RaiseSiblingScreens(Menu& menu);
void DrawVarnelScreen(Menu& menu);
void DrawPelloraScreen(Menu& menu);

void DrawDailyBonusDialog(Menu& menu);
void DrawEarnedBonusDialog(Menu& menu);

void DrawRatingDialog(Menu& menu);
void DismissRatingDialog(Menu& menu);

void DrawFairnessNote(Menu& menu);
void CloseFairnessNote(Menu& menu);

void DrawQuitDialog(Menu& menu);

void DrawSignInInvitation(Menu& menu);
void AnswerSignInInvitation(Menu& menu, bool accepted);

}  // namespace menu
