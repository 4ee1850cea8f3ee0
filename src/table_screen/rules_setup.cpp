/*
 * Shows the starting rules as a list that a player can change and then confirm. One value,
 * alphaRules, drives the entry: the elements subtract their delays from it, so the ground, the
 * heading and the rows fade in one after another. The rows are built as on the rules page, but
 * with their own sizes, a few other captions and another call for a press.
 */
#include "table_screen/rules_setup.h"

#include "table/controls/settings.h"
#include "table_screen/rule_rows.h"

namespace table_screen {
namespace {

using services::LanguageIndex;
using table::Rule;

// clang-format off
constexpr Localized kTitle{"VEGAS KURALLARI", "INITIAL RULES (VEGAS)", "REGLAS INICIALES", "REGRAS INICIAIS",
    "RÈGLES INITIALES", "Изначальные Правила", "初始规则", "初期設定ルール"};
constexpr Localized kSubtitle{"Şimdi veya daha sonra değiştirebilirsin.", "You can change the rules now or later.",
    "Puedes cambiar las reglas ahora o después.", "Pode alterar as regras agora ou mais tarde.",
    "Vous pouvez changer les règles maintenant ou plus tard.", "Вы можете изменить правила сейчас или позже.",
    "您可以现在或稍后改变规则。", "今または後でルール変更できます。"};
constexpr Localized kHouseEdge{"Kasa Avantajı:", "House Edge:", " Ventaja de la Casa:", " Vantagem da Casa:",
    " Avantage De La Maison:", " Преимущество Казино:", " 赌场优势：", " ハウスエッジ："};
// clang-format on
constexpr PerLanguage<int> kTitleDivisor{20, 20, 20, 20, 20, 22, 22, 22};
constexpr PerLanguage<int> kSubtitleDivisor{46, 46, 46, 46, 53, 53, 53, 53};
// These divide the screen's height, so a greater number means smaller type: at 1080 pixels, 45
// gives 24 and 36 gives 30, while the 27 used for the figure gives 40.
constexpr PerLanguage<int> kHouseEdgeDivisor{36, 36, 40, 40, 45, 45, 45, 45};
constexpr PerLanguage<int> kEdgeValueDivisor{36, 36, 27, 27, 27, 27, 27, 27};

/// A caption that reads otherwise here than on the rules page.
struct Wording {
    Rule rule;
    LanguageIndex language;
    std::string_view caption;
};

constexpr Wording kWordings[] = {
    {Rule::DoubleDownRestriction, LanguageIndex::Russian, "DЗапрет на Дабл"},
    {Rule::DoubleDownAfterSplit, LanguageIndex::Spanish, "Doblar Tras Dividir"},
    {Rule::DoubleDownAfterSplit, LanguageIndex::French, "Doubler Après Séparation"},
};

constexpr RuleList kList{.firstRow = 0.35,
                         .margin = 0.262,
                         .captionSize = {0.03, 0.03, 0.023, 0.023, 0.023, 0.023, 0.03, 0.02},
                         .valueSize = {0.03, 0.03, 0.03, 0.03, 0.03, 0.03, 0.03, 0.03},
                         .dealerActionSize = {0.03, 0.03, 0.023, 0.03, 0.03, 0.03, 0.03, 0.019}};
/// Hitting split aces is left to the rules page.
constexpr int kRows = static_cast<int>(Rule::HitSplitAces);

/// The screen appears from the top down: the greater its `delay`, the later an element.
platform::Scoped<Color> AppearAfter(const View& view, float delay) {
    // The difference is the opacity, so alphaRules has to run well beyond 1: the last row, with a
    // delay of 1.32, gets full opacity at 2.32. Callers keep the result in a named variable,
    // because the fade ends when it is destroyed.
    return view.gui.Fade(view.deck.fades.alphaRules - delay);
}

// The rows follow the heading, whose last delay is 0.8: row 0 waits for 1 and row 8 for 1.32.
float RowDelay(int row) {
    return 1 + 0.04f * static_cast<float>(row);
}

// Rule and language must both match. DoubleDownAfterSplit in Spanish gives "Doblar Tras Dividir";
// in English it falls through to the shared caption.
std::string_view CaptionOf(const View& view, Rule rule) {
    for (const Wording& wording : kWordings) {
        if (wording.rule == rule && wording.language == view.deck.language) return wording.caption;
    }
    return RuleCaption(view, rule);
}

/// Keeps the felt's print from mixing with the rules.
void DrawGround(const View& view, const Sheet& sheet) {
    const auto fade = AppearAfter(view, 0.2f);
    view.gui.Box(sheet.Centered(0.11, 0.615, 0.705), view.styles.panels.board);
}

void DrawHeading(const View& view, const Sheet& sheet) {
    const Style title = sheet.TextOver(view(kTitleDivisor)).InFont(platform::Font::Serif).Bold();
    const auto first = AppearAfter(view, 0.4f);
    view.gui.Label(sheet.Centered(0.18, 2 * kList.margin), title.Colored(platform::kRedInk), view(kTitle));
    const auto second = AppearAfter(view, 0.6f);
    view.gui.Label(sheet.Centered(0.225, 2 * kList.margin), sheet.TextOver(view(kSubtitleDivisor)),
                   view(kSubtitle));
    const auto third = AppearAfter(view, 0.8f);
    DrawHouseEdge(view, 0.275, sheet.TextOver(view(kHouseEdgeDivisor)), view(kHouseEdge),
                  sheet.TextOver(view(kEdgeValueDivisor)));
}

void DrawRules(const View& view, const Sheet& sheet) {
    // The zoom ends with this function, so the button that DrawRulesSetup draws afterwards is not
    // scaled. At a scaleFactor of 1 the ground's lower edge moves from 0.815 to 0.5 + 0.315 * 0.9
    // = 0.7835, clear of the button at 0.825.
    const auto zoom = ZoomPanel(view, 0.9f);
    DrawGround(view, sheet);
    DrawHeading(view, sheet);
    for (int row = 0; row < kRows; ++row) {
        const auto rule = static_cast<Rule>(row);
        const auto fade = AppearAfter(view, RowDelay(row));
        if (DrawRuleRow(view, sheet, kList, rule, CaptionOf(view, rule)))
            table::ChangeInitialRule(view.deck, rule);
    }
}

}  // namespace

void DrawRulesSetup(const View& view) {
    const Sheet sheet{view};
    DrawRules(view, sheet);
    // The button shares the last row's delay, so it does not appear before the rules that it
    // confirms.
    const auto fade = AppearAfter(view, RowDelay(kRows - 1));
    if (view.Click(sheet.Centered(0.825, 0.09, 0.09), view.styles.yes)) table::ConfirmInitialRules(view.deck);
}

}  // namespace table_screen
