/*
 * Draws the settings panel's rules page: a board with a title, buttons and a row for each rule,
 * and the house edge in a box of its own. A press on a row goes straight to table::ChangeRule, so
 * the page holds no pending choices. The board and the rows follow the caller's sheet as it
 * slides; the edge and its box stay put and fade instead.
 */
#include "table/controls/settings.h"
#include "table_screen/rule_rows.h"
#include "table_screen/settings_pages.h"

namespace table_screen {
namespace {

// clang-format off
constexpr Localized kTitle{"KURALLAR", "RULES", "REGLAS", "REGRAS", "RÈGLES", "Правила", "规则", "ルール"};
constexpr Localized kHouseEdge{"Kasa Avantajı:", "House Edge:", "Ventaja de\nla Casa:", "Vantagem da Casa:",
    "Avantage De\nLa Maison:", "Преимущество\nКазино", "赌场优势", "ハウスエッジ"};
// clang-format on
constexpr PerLanguage<int> kHouseEdgeDivisor{36, 36, 50, 50, 50, 50, 36, 50};

constexpr RuleList kList{.firstRow = 0.3125,
                         .margin = 0.243,
                         .captionSize = {0.03, 0.03, 0.025, 0.025, 0.025, 0.025, 0.03, 0.02},
                         .valueSize = {0.03, 0.03, 0.025, 0.03, 0.03, 0.03, 0.03, 0.03},
                         .dealerActionSize = {0.03, 0.03, 0.019, 0.03, 0.03, 0.03, 0.03, 0.022}};

// Close and OK do the same, since no change waits for a confirmation.
void DrawButtons(const View& view, const Sheet& sheet) {
    const PanelStyles& styles = view.styles.panels;
    if (view.Click(sheet.Square(0.215, 0.14, 0.06), styles.close)) view.deck.panels.CloseDrawer();
    if (view.Click(sheet.Square(-0.175, 0.8225, 0.125), styles.ok)) view.deck.panels.CloseDrawer();
    if (view.Click(sheet.Square(0.05, 0.8225, 0.125), styles.restart)) table::PressRulesReset(view.deck);
}

}  // namespace

void DrawRulesPage(const View& view, const Sheet& sheet) {
    view.gui.Box(sheet.Centered(0.14, 0.55, 0.75), view.styles.panels.board);
    DrawPageTitle(view, sheet, 0.225, view(kTitle));
    DrawButtons(view, sheet);
    for (int row = 0; row < table::kRuleCount; ++row) {
        const auto rule = static_cast<table::Rule>(row);
        if (DrawRuleRow(view, sheet, kList, rule, RuleCaption(view, rule)))
            table::ChangeRule(view.deck, rule);
    }

    // With settingsLerp at 0.25 the panel lies a quarter of the screen's width to the left and the
    // edge gets an opacity of 0.75. Started after the rows, the fade does not touch them.
    const auto fade = view.gui.Fade(1 - view.deck.slides.settingsLerp);
    // Red and green figures would be lost on the red and the green felt.
    view.gui.Box(Sheet{view}.Centered(0.066, 0.36, 0.062), view.styles.panels.statsBox);
    DrawHouseEdge(view, 0.097, sheet.TextOver(view(kHouseEdgeDivisor)).Bold(), view(kHouseEdge),
                  sheet.TextOver(36).Bold());
}

}  // namespace table_screen
