/*
 * Builds the screen shown before leaving the table: a dimmed backdrop, a title, graphs of recent
 * rounds, boxes of figures and a yes or no question. Figures and Graphs turn the deck's statistics
 * into text and amounts, and services::StatisticsPanel does the drawing of both. The rest is drawn
 * here on a centred Sheet. DrawExitStats sets the tint and zoom that the helpers rely on, so they
 * must be called while those are in force. The answers come last, after the rest of the frame has
 * been drawn from an unchanged deck.
 */
#include "table_screen/exit_stats.h"

#include "platform/rich_text.h"
#include "services/earnings.h"
#include "services/number_text.h"
#include "services/statistics_panel.h"
#include "table/controls/leaving.h"
#include "table/progress/accounts.h"
#include "table_screen/sheet.h"

namespace table_screen {
namespace {

using services::LanguageIndex;
using std::to_string;

// Sizes the labels, the values and the returned array. Too many entries would not compile, but too
// few would leave empty text at the end.
constexpr int kFigureCount = 12;

// clang-format off
constexpr Localized kTitle{"İstatistikler", "STATISTICS", "Estadísticas", "Estatísticas", "Statistiques",
    "Статистика", "统计", "統計"};
constexpr Localized kRound{"El", "Round", "Ronda", "Redondo", "Tour", "Круг.", "圆", "ラウンド"};
constexpr Localized kQuestion{"<b>Çıkıyor</b> musun?", "Sure You Want to <b>Quit?</b>",
    "¿Estás seguro que quieres <b>abandonar?</b>", "Certeza Que Quer <b>Sair?</b>",
    "Êtes-vous sûr de vouloir <b>quitter?</b>", "Уверены, что хотите выйти?", "确定要退出吗？",
    "終了してもよろしいですか？"};
constexpr Localized kKept{"Güncel Kasa: $", "Cash: $", "Dinero: $", "Dinheiro: $", "Solde: $", "Деньги: $",
    "现金： $", "キャッシュ： $"};

/// In the order of `Figures`.
constexpr Localized kLabels[kFigureCount] = {
    {"Süre", "Session Time", "Tiempo de la Sesión", "Tempo da Sessão", "Temps Session", "Время Сессии",
     "会话时间", "セッション時間"},
    {"Bugünkü Kazanç", "Earnings Today", "Ganancias (Hoy)", "Lucro (Hoje)", "Revenu (Au.'hui)",
     "Приб. (сегодня)", "盈利（今天）", "収益（今日）"},
    {"El", "Rounds", "Rondas", "Rondas", "Manches", "Сдачи", "轮", "ラウンド"},
    {"Seviye", "Level", "Nivel", "Nível", "Niveau", "Уровень", "等级", "レベル"},
    {"Para Farkı", "Cash Difference", "Diferencia de Dinero", "Diferença de Dinh.", "Différence de Solde",
     "Денежная Разница", "现金差异", "差益"},
    {"Ortalama Bahsin", "Average Bet", "Apuesta Promedio", "Aposta Média", "Mise Moyenne", "Средняя Ставка",
     "平均投注", "平均ベット"},
    {"Kazanma/Kaybetme", "Win/Lose", "Ganados/Perdidos", "Ganhar/Perder", "Gagné/Perdu", "Победа/Проигрыш",
     "赢/输", "勝/負"},
    {"Galibiyet Oranın", "Win Ratio", "Prop. de Victorias", "Taxa de Vitórias", "Ratio Victoire",
     "Коэф. Побед", "赢率", "勝率"},
    {"Yirmibir Oranın", "Blackjack Ratio", "Prop. de Blackjack", "Taxa de Blackjack", "Ratio Blackjack",
     "Коэф. Блэкджека", "二十一点比率", "ブラックジャック率"},
    {"Teslim Olma Oranın", "Surrender Ratio", "Prop. de Rendidas", "Taxa de Desistência", "Ratio Abandon",
     "Коэф. Отказа", "放弃比率", "サレンダー率"},
    {"Bahis Katlama Oranın", "Doubledown Ratio", "Prop. de Dobles", "Taxa de Dobrar", "Ratio Doubler",
     "Коэф. Дабла", "双倍下注", "ダブルダウン率"},
    {"Kart Ayırma Oranın:", "Split Ratio:", "Prop. de Divididas:", "Taxa de Divisão:", "Ratio Séparation:",
     "Коэф. Сплита:", "分流比:", "スプリット率:"},
};
// clang-format on
constexpr PerLanguage<int> kQuestionDivisor{25, 25, 38, 25, 32, 28, 25, 30};
/// Of the bankroll that leaving keeps, in heights.
constexpr PerLanguage<double> kKeptSize{0.0308, 0.0308, 0.0395, 0.0308, 0.03125, 0.0275, 0.0308, 0.0256};

constexpr services::StatisticsLayout kLayout{.top = 0.11f,
                                             .earningsLabelGap = 0.03f,
                                             .cashAxis = 0.35f,
                                             .tallestCashBar = 0.13f,
                                             .cashLabelGap = 0.025f,
                                             .boxesTop = 0.43f,
                                             .boxRowStep = 0.073f};

// The sign goes before the number in every language, as in "%75".
std::string Ratio(int part, int whole) {
    return "%" + to_string(services::Percentage(part, whole));
}

// Pairs each label with the value at the same index, so kLabels and `values` must be reordered
// together.
std::array<services::Statistic, kFigureCount> Figures(const View& view) {
    const table::Deck& deck = view.deck;
    const table::Statistics& visit = deck.statistics;
    const auto money = [&](table::Money amount) {
        return services::WithMoneyUnit(view.Short(amount), deck.language);
    };
    // The win ratio is taken over wins and losses only: 6 wins and 2 losses in 10 rounds give 75,
    // not 60. The four ratios after it are taken over all rounds. The cash difference is negative
    // when the player has lost money since the start.
    const std::string values[kFigureCount] = {
        services::MinutesAndSeconds(deck.engine.time.sinceSceneLoad),
        std::string(services::MoneyUnit(deck.language)) + view.Short(services::EarningsOf(deck.engine, 0)),
        to_string(visit.roundCount),
        to_string(deck.levels.level),
        money(deck.bankroll.cash - deck.bankroll.initialCash),
        money(visit.bets / visit.Rounds()),
        to_string(visit.winCount) + "/" + to_string(visit.loseCount),
        Ratio(visit.winCount, visit.winCount + visit.loseCount),
        Ratio(visit.blackjacks, visit.roundCount),
        Ratio(visit.surrenders, visit.roundCount),
        Ratio(visit.doubleDowns, visit.roundCount),
        Ratio(visit.splits, visit.roundCount)};

    std::array<services::Statistic, kFigureCount> figures;
    for (int i = 0; i < kFigureCount; ++i) figures[i] = {view(kLabels[i]), values[i]};
    return figures;
}

/// The newest round is at the right. A place before the first round has no label.
services::MoneyGraphs Graphs(const View& view) {
    // Both arrays are read with the same index below, so their lengths have to agree.
    static_assert(table::Graph::kRounds == services::kGraphColumns);
    const table::Statistics& visit = view.deck.statistics;
    services::MoneyGraphs graphs;
    for (int i = 0; i < services::kGraphColumns; ++i) {
        // The last index gives roundCount itself. After 3 rounds the last three places are rounds
        // 3, 2 and 1, and the place before them works out as 0, which counts as not played.
        const int round = visit.roundCount + i + 1 - services::kGraphColumns;
        const bool played = round >= 1;
        // The word and the number go on separate lines to keep the label narrow under its column.
        const std::string label = played ? services::Fill("%1\n%2", {view(kRound), to_string(round)}) : "";
        graphs.earnings[i] = {visit.earnings.amounts[i], label};
        // Only the cash graph is told whether the round was played; the earnings graph gets just
        // an amount and a label.
        graphs.cash[i] = {visit.moneyArray.amounts[i], label, played};
    }
    return graphs;
}

void DrawRule(const View& view, const Sheet& sheet, double down, double width) {
    // Based on the current alpha, so the rule fades in and out with the rest of the screen.
    const auto fade = view.gui.Fade(view.gui.CurrentTint().a / 3);
    // Keeps the rule at least one pixel thick. The fraction 0.00125 is one pixel at a height of
    // 800; below that, 1 / h is larger and takes over.
    view.gui.Box(sheet.Centered(down, width, std::max(0.00125, 1.0 / view.h)), view.styles.white);
}

/// Of letters of one byte each.
std::string SpacedOut(std::string_view word, int spaceSize) {
    std::string spaced;
    // Goes byte by byte, so a letter stored in several bytes would be torn apart by the tags.
    for (const char letter : word) {
        // Puts a space before each letter but the first, so the word has none at its ends and
        // stays centred.
        if (!spaced.empty()) spaced += platform::SizeTag(spaceSize, " ");
        spaced += letter;
    }
    return spaced;
}

void DrawTitle(const View& view, const Sheet& sheet) {
    constexpr int kDivisor = 23;
    const bool english = view.deck.language == LanguageIndex::English;
    // The rule and the spaced letters are for English alone, whose title has one byte per letter.
    if (english) DrawRule(view, sheet, 0.0875, 0.28);
    // The spaces are half the size of the letters: at a height of 1080, 23 against 46.
    view.gui.Label(sheet.Centered(0.0575, 0.4), sheet.TextOver(kDivisor).InFont(platform::Font::Serif).Bold(),
                   english ? SpacedOut(view(kTitle), view.h / kDivisor / 2) : std::string(view(kTitle)));
}

void DrawQuestion(const View& view, const Sheet& sheet) {
    // The band spans the whole screen width, unlike the text on it, and runs from 0.75 to 0.8625
    // of the height. The question, the rule and the amount all have to fit in between.
    view.gui.Box({0, 0.75 * view.h, view.w, 0.1125 * view.h}, view.styles.panels.questionBox);
    view.gui.Label(sheet.Centered(0.783, 0.52), sheet.TextOver(view(kQuestionDivisor)), view(kQuestion));
    DrawRule(view, sheet, 0.8125, 0.45);
    // The amount comes from table::Holdings, not straight from the bankroll's cash as the cash
    // difference above does.
    view.gui.Label(sheet.Centered(0.836, 0.52), sheet.Text(view(kKeptSize)),
                   std::string(view(kKept)) + view.Grouped(table::Holdings(view.deck)));
}

void DrawAnswers(const View& view) {
    const double h = view.h;
    // The two buttons mirror each other, each 0.09 heights wide and 0.02 heights from its edge of
    // the screen.
    if (view.Click({0.02 * h, 0.89 * h, 0.09 * h, 0.09 * h}, view.styles.yes)) table::LeaveTable(view.deck);
    if (view.Click({view.w - 0.11 * h, 0.89 * h, 0.09 * h, 0.09 * h}, view.styles.no))
        table::StayAtTable(view.deck);
}

}  // namespace

void DrawExitStats(const View& view) {
    table::Deck& deck = view.deck;
    // The fade value may rise above 1, and the cap keeps the alphas computed from it in range.
    const float alpha = std::min(deck.fades.alphaStats, 1.0f);
    // At full strength the backdrop darkens the table by 40%. The white style takes its colour
    // from this tint.
    const auto backdrop = view.gui.Tint(SetAlpha(platform::kBlack, 0.4f * alpha));
    view.gui.Box({0, 0, view.w, view.h}, view.styles.white);

    const Sheet sheet{view};
    const PanelStyles& styles = view.styles.panels;
    const services::StatisticsPanel panel{deck.engine,     deck.language,     kLayout,
                                          styles.statsBox, view.styles.white, styles.whiteDot};
    // The black tint above is still alive, so the content needs a white one of its own to show its
    // colours.
    const auto tint = view.gui.Tint(SetAlpha(platform::kWhite, alpha));
    // Set after the backdrop is drawn, so the backdrop keeps filling the screen while the content
    // zooms.
    const auto zoom = ZoomPanel(view);
    DrawTitle(view, sheet);
    DrawQuestion(view, sheet);
    panel.DrawGraphs(Graphs(view), deck.slides.graphOffset, alpha);
    panel.DrawBoxes(Figures(view));
    DrawAnswers(view);
}

}  // namespace table_screen
