#pragma once

#include "table/deck.h"

/// What the player can change at the table. Each change is stored at once. None clicks.
namespace table {

/// In the order of the options page.
enum class Option { HandGestures, TouchGestures, Sound, LevelBonus, CardTotals, Notifications };

inline constexpr int kOptionCount = 6;

bool IsOn(const Deck& deck, Option option);
/// Takes effect at once.
void Toggle(Deck& deck, Option option);

/// To data sharing and targeted ads, which go together.
bool HasConsented(const Deck& deck);
/// The ad network hears of it at the next launch.
void ToggleConsent(Deck& deck);

/// Steps a rule for the next visit to the table.
void ChangeRule(Deck& deck, Rule rule);
/// The first press arms the reset, and a second one soon after stores the default rules.
void PressRulesReset(Deck& deck);

/// Steps a rule before the first round, and prints it on the felt.
void ChangeInitialRule(Deck& deck, Rule rule);
/// Ends the first-run rules screen for good. The table starts anew if any rule was changed.
void ConfirmInitialRules(Deck& deck);

}  // namespace table
