#pragma once

#include <string>

#include "platform/preferences.h"
#include "services/language.h"

namespace table {

/// The house rules, in the order in which the editors list them.
enum class Rule {
    Decks,
    Penetration,
    DealerAction,
    BlackjackPayout,
    Charlie,
    DoubleDownRestriction,
    DoubleDownAfterSplit,
    TripleDown,
    Surrender,
    HitSplitAces,
};

inline constexpr int kRuleCount = 10;

/// The edge of the default rules as it is shown, in percent.
inline constexpr float kBaseHouseEdge = 0.22f;

/// The rules that a visit to the table is played by.
struct Rules {
    int deckCount = 0;
    int penetrationPercentage = 0;
    bool dealerHitsSoft17 = false;
    bool blackjackPays2To1 = false;
    int charlieCards = 0;  ///< A hand of this many cards wins at once; 0 if there is no such rule.
    bool doubleDownAllowedOnAllCards = false;
    bool doubleDownAfterSplit = false;
    bool tripleDownAllowed = false;
    bool lateSurrenderAllowed = false;
    bool hitSplitAces = false;

    static Rules Stored(const platform::Preferences& prefs);
    bool operator==(const Rules&) const = default;
};

/// Stores the default in place of a deck count or a penetration that cannot be played.
void RepairStoredRules(platform::Preferences& prefs);
/// Stores the rule's next value; the first follows the last.
void StepRule(platform::Preferences& prefs, Rule rule);
/// As the first-run rules screen steps it: the same, except that the double after a split steps on from the
/// value it is played as, not from the number stored.
void StepInitialRule(platform::Preferences& prefs, Rule rule);
/// The stored value as the editors show it: "6 ~", "Stand Soft 17 ~".
std::string RuleValueLabel(const platform::Preferences& prefs, Rule rule, services::LanguageIndex language);
/// Of the stored rules, in percent. Below 0 the player has the advantage.
float HouseEdge(const platform::Preferences& prefs);

}  // namespace table
