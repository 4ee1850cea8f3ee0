/*
 * Maps the numbers in the preferences to the house rules, their labels and their effect on the
 * house edge. One table, kRules, describes each rule by its key, its choices and a fallback, and
 * the functions work from that table rather than from code per rule. Reading goes through ValueOf,
 * which replaces a number outside the range of the choices, so play, labels and edge agree on what
 * a stored number means. Stepping writes the next choice back to the preferences, and StepFrom
 * does this for both editors.
 */
#include "table/state/rules.h"

#include <algorithm>
#include <array>
#include <span>

#include "services/keys.h"
#include "services/rule_defaults.h"

namespace table {
namespace {

namespace key = services::key;
using platform::Preferences;
using Label = services::LocalizedOrTurkish;

// clang-format off
constexpr Label kHitSoft17{"Yum. 17'ye Çek ~", "Hit Soft 17 ~", "Ped. en 17 Blando ~", "Pedir no S17 ~",
    "Tirer à S17 ~", "Еще Мяг. 17 ~", "命中17 ~", "ソフトハンド１７\nでヒットする ~"};
constexpr Label kStandSoft17{"Her 17'de Dur ~", "Stand Soft 17 ~", "Pla. en 17 Blando ~", "Ficar no S17 ~",
    "Rester à S17 ~", "Ост. Мяг. 17 ~", "在17停止发牌 ~", "ソフトハンド１７\nでスタンドする ~"};
constexpr Label k2To1{"1'e 2 ~", "2 to 1 ~", "2 a 1 ~", "2 para 1 ~", "2 pour 1 ~", "2 к 1 ~", "2：1 ~", "１ ～ ２ ~"};
constexpr Label k3To2{"2'ye 3 ~", "3 to 2 ~", "3 a 2 ~", "3 para 2 ~", "3 pour 2 ~", "3 к 2 ~", "3：2 ~", "２ ～ ３ ~"};
constexpr Label kInactive{"Yok ~", "Inactive ~", "Inactivo ~", "Inativo ~", "Inactif ~", "Недейств. ~", "无效 ~",
    "休止中 ~"};
constexpr Label k5Cards{"5 Kart ~", "5 Card ~", "5 Cartas ~", "5 Cartas ~", "5 Cartes ~", "5 Карт ~", "5张纸牌 ~",
    "５ カード ~"};
constexpr Label k7Cards{"7 Kart ~", "7 Card ~", "7 Cartas ~", "7 Cartas ~", "7 Cartes ~", "7 Карт ~", "7张纸牌 ~",
    "７ カード ~"};
constexpr Label kNotAllowed{"Yasak ~", "Not Allowed ~", "No Permitido ~", "Não Permit. ~", "Non Permis ~",
    "Не Разреш. ~", "不允许 ~", "未許可 ~"};
constexpr Label kAllowed{"Serbest ~", "Allowed ~", "Permitido ~", "Permitido ~", "Permis ~", "Разреш. ~", "允许 ~",
    "許可済 ~"};
constexpr Label k9To11{"9-11 arasına ~", "On Totals 9-11 ~", "En Totales 9-11 ~", "Em Tot. de 9-11 ~",
    "Au Total 9-11 ~", "По Ито. 9-11 ~", "总量9-11 ~", "合計： 9-11 ~"};
constexpr Label kNoRestriction{"Kısıtlama Yok ~", "No Restriction ~", "Sin restricción ~", "Sem Restriç. ~",
    "Pas De Restr. ~", "Нет Огран. ~", "没有限制 ~", "無制限 ~"};
// clang-format on

struct Choice {
    // The number as it is stored. For Charlie it is a position in kCharlieCards, not a count of
    // cards.
    int value;
    float factor = 0;              ///< What it gives the player, in percentage points.
    const Label* label = nullptr;  ///< None: the number is shown.
};

// Six decks are the reference, with a factor of 0; fewer decks help the player and eight cost a
// little.
constexpr Choice kDecks[] = {{1, 0.46f}, {2, 0.17f}, {4, 0.04f}, {6}, {8, -0.02f}};
// These have no factors, so the penetration leaves the house edge as it is.
constexpr Choice kPenetration[] = {{20}, {30}, {40}, {50}, {60}, {70}, {80}, {90}, {100}};
constexpr Choice kDealerAction[] = {{0, 0, &kStandSoft17}, {1, -0.22f, &kHitSoft17}};
constexpr Choice kPayout[] = {{0, 0, &k3To2}, {1, 2.27f, &k2To1}};
constexpr Choice kCharlie[] = {{0, 0, &kInactive}, {1, 1.46f, &k5Cards}, {2, 0.01f, &k7Cards}};
constexpr Choice kDoubleCards[] = {{0, 0, &kNoRestriction}, {1, -0.09f, &k9To11}};
constexpr Choice kDoubleAfterSplit[] = {{0, 0, &kAllowed}, {1, -0.08f, &kNotAllowed}};
constexpr Choice kTriple[] = {{0, 0, &kNotAllowed}, {1, 1.64f, &kAllowed}};
constexpr Choice kSurrender[] = {{0, 0, &kAllowed}, {1, -0.07f, &kNotAllowed}};
constexpr Choice kSplitAces[] = {{0, 0, &kNotAllowed}, {1, 0.19f, &kAllowed}};

// The choices must not be empty and must ascend, since ValueOf takes the first and last as the
// limits and StepFrom searches by order.
struct Description {
    key::Key key;
    std::span<const Choice> choices;  ///< Ascending.
    // It is not what an untouched rule gets: where 0 is one of the choices, a stored 0 is taken as
    // it is, even if this is 1.
    int otherwise;                    ///< What a stored value outside their range counts as.
    std::string_view unit = {};
};

/// In the order of `Rule`.
constexpr std::array<Description, kRuleCount> kRules{{
    {key::kDeckCount, kDecks, services::kDefaultDeckCount},
    {key::kPenetrationPercentage, kPenetration, services::kDefaultPenetrationPercentage, "%"},
    {key::kDealerAction, kDealerAction, 1},
    {key::kBlackjackPayout, kPayout, 1},
    {key::kCharlie, kCharlie, 0},
    {key::kDoubleDownRestriction, kDoubleCards, 0},
    {key::kDoubleDownAfterSplitRestricted, kDoubleAfterSplit, 0},
    {key::kTripleDown, kTriple, 1},
    {key::kSurrenderRestricted, kSurrender, 1},
    {key::kHitSplitAces, kSplitAces, 1},
}};

// The enumerator is the index, so a new rule needs its entry at the same place in kRules and a
// higher kRuleCount.
const Description& Describe(Rule rule) {
    return kRules[static_cast<std::size_t>(rule)];
}

// Tests the range, not the list: a stored 3 for the decks lies between 1 and 8 and stays 3, while
// 0 or 9 gives the default deck count.
int ValueOf(const Preferences& prefs, const Description& rule) {
    const int stored = prefs.GetInt(rule.key);
    return stored >= rule.choices.front().value && stored <= rule.choices.back().value ? stored
                                                                                       : rule.otherwise;
}

/// A number between two choices, such as three decks, is played as it stands and has no factor.
Choice StoredChoice(const Preferences& prefs, const Description& rule) {
    const int value = ValueOf(prefs, rule);
    const auto found = std::ranges::find(rule.choices, value, &Choice::value);
    // The bare Choice has a factor of 0 and no label, so the edge ignores it and RuleValueLabel
    // prints its number.
    return found == rule.choices.end() ? Choice{value} : *found;
}

}  // namespace

Rules Rules::Stored(const Preferences& prefs) {
    // Indexed without a check, which holds because ValueOf lets through just 0, 1 and 2 for this
    // rule.
    constexpr int kCharlieCards[] = {0, 5, 7};
    const auto value = [&](Rule rule) { return ValueOf(prefs, Describe(rule)); };
    return {.deckCount = value(Rule::Decks),
            .penetrationPercentage = value(Rule::Penetration),
            .dealerHitsSoft17 = value(Rule::DealerAction) == 1,
            .blackjackPays2To1 = value(Rule::BlackjackPayout) == 1,
            .charlieCards = kCharlieCards[value(Rule::Charlie)],
            .doubleDownAllowedOnAllCards = value(Rule::DoubleDownRestriction) == 0,
            .doubleDownAfterSplit = value(Rule::DoubleDownAfterSplit) == 0,
            .tripleDownAllowed = value(Rule::TripleDown) == 1,
            .lateSurrenderAllowed = value(Rule::Surrender) == 0,
            .hitSplitAces = value(Rule::HitSplitAces) == 1};
}

// A number within the range is written back unchanged, so three decks stay three. The other rules
// keep what is stored, and ValueOf corrects them each time they are read.
void RepairStoredRules(Preferences& prefs) {
    for (const Rule rule : {Rule::Decks, Rule::Penetration}) {
        prefs.SetInt(Describe(rule).key, ValueOf(prefs, Describe(rule)));
    }
}

/// Stores the choice after `stored`.
void StepFrom(Preferences& prefs, Rule rule, int stored) {
    const Description& description = Describe(rule);
    const auto choices = description.choices;
    // A deck count or a Charlie rule that we do not offer is left as it was found.
    const bool offered = std::ranges::find(choices, stored, &Choice::value) != choices.end();
    // This also stops a deck count of 0, which therefore cannot be stepped until RepairStoredRules
    // has stored the default.
    if (!offered && (rule == Rule::Decks || rule == Rule::Charlie)) return;
    // Finds the first choice above the stored number, which need not be a choice itself: a
    // penetration of 75 goes to 80. From 100 nothing is above, so it wraps round to 20.
    const auto next = std::ranges::upper_bound(choices, stored, {}, &Choice::value);
    prefs.SetInt(description.key, (next == choices.end() ? choices.front() : *next).value);
}

void StepRule(Preferences& prefs, Rule rule) {
    // Passes the raw number, not the one played. A stored 5 for the double after a split is above
    // both choices and so wraps to 0.
    StepFrom(prefs, rule, prefs.GetInt(Describe(rule).key));
}

void StepInitialRule(Preferences& prefs, Rule rule) {
    // On the first-run screen an unknown number, which allows the double after a split, steps on to the
    // restriction.
    const Description& description = Describe(rule);
    // Here a stored 5 is first read as 0, the value it is played as, and so steps to 1, where
    // StepRule would store 0.
    const bool asPlayed = rule == Rule::DoubleDownAfterSplit;
    StepFrom(prefs, rule, asPlayed ? ValueOf(prefs, description) : prefs.GetInt(description.key));
}

std::string RuleValueLabel(const Preferences& prefs, Rule rule, services::LanguageIndex language) {
    const Choice choice = StoredChoice(prefs, Describe(rule));
    if (choice.label) return std::string((*choice.label)[language]);
    // A penetration of 70 becomes "70% ~"; the decks have an empty unit and give "6 ~".
    return std::to_string(choice.value).append(Describe(rule).unit).append(" ~");
}

// Factors are gains for the player and so are subtracted. With one deck and every other factor at
// 0, the edge is 0.22 - 0.46 = -0.24, in the player's favour.
float HouseEdge(const Preferences& prefs) {
    float totalFactor = 0;
    for (const Description& rule : kRules) totalFactor += StoredChoice(prefs, rule).factor;
    return kBaseHouseEdge - totalFactor;
}

}  // namespace table
