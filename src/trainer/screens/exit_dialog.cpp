/*
 * Draws the dialog that asks whether to leave, with the visit's statistics and money on one board,
 * and hands back the button that was pressed. The entry function sets one zoom and lays down the
 * board, then the title, figures, question and buttons go on top of it in turn. Words and text
 * sizes come from tables indexed by the view's language. Nothing is kept between calls, so acting
 * on the choice is up to the caller.
 */
#include "platform/calendar.h"
#include "platform/rich_text.h"
#include "services/number_text.h"
#include "trainer/screens/screens.h"

namespace trainer {
namespace {

using platform::Anchor;
using platform::Style;
using services::Fill;
using services::Localized;
using services::PerLanguage;

// The order is Turkish, English, Spanish, Portuguese, French, Russian, Chinese, Japanese. The
// tables below keep to it too, since one language index reads them all.
constexpr Localized kTitle{"İstatistikler", "S T A T I S T I C S", "Estadísticas", "Estatísticas",
                           "Statistiques",  "Статистика",          "统计",         "統計"};

// Each text needs exactly five lines, in the order in which StatisticValues writes its figures:
// names and values are separate labels that pair up only line by line.
constexpr Localized kStatisticNames{
    "Toplam Süre:\nSayılan Kart:\nDoğru Sayım:\nYanlış Sayım:\nBaşarı Yüzdesi:",
    "Total Time:\nCounted Cards:\nCounted Correctly:\nCounted Falsely:\nSuccess Rate:",
    "Tiempo total:\nCartas contadas:\nContadas correctamente:\nContadas falsamente:\nTasa de éxito:",
    "Tempo Total:\nCartas Contadas:\nContadas Corretamente:\nContadas Erradamente:\nTaxa de Sucesso:",
    "Temps Total:\nCartes Comptées:\nComptées Correctement:\nComptées Faussement:\nTaux de Succès:",
    "Общее Время:\nПодсчитанные карты:\nПодсчитаны верно:\nПодсчитаны неверно:\nУровень успеха:",
    "总时间：\n计数的纸牌：\n正确地计数：\n错误地计数：\n成功率：",
    "合計時間:\n計算済カード:\n正しい計算:\nミスがあった計算:\n成功率:"};
// %1 is the number's place and the other percent sign is plain text: 75 reads %75 in Turkish and
// 75% in English.
constexpr Localized kSuccessRate{"%%1", "%1%", "%%1", "%%1", "%%1", "%%1", "%1%", "%1%"};

constexpr Localized kQuitQuestion{"Çıkıyor musun?",
                                  "Sure you want to <b>quit?</b>",
                                  "¿Estás seguro que quieres abandonar?",
                                  "Tem a certeza que deseja sair?",
                                  "Êtes-vous sûr de vouloir quitter?",
                                  "Уверенны, что хотите выйти?",
                                  "确定要退出吗？",
                                  "終了してもよろしいですか？"};
// %1 takes the earnings and %2 the cash, in the order DrawQuitText passes them. The colour tag
// closes before the line break, so the cash keeps the label's own colour.
constexpr Localized kEarningsAndCash{"Kazancın: <color=lime>%1 *</color>\nParan: %2 *",
                                     "Earnings: <color=lime>$%1</color>\nCash: $%2",
                                     "Tus ganancias: <color=lime>$%1</color>\nDinero: $%2",
                                     "Os seus ganhos: <color=lime>$%1</color>\nDinheiro: $%2",
                                     "Vos gains: <color=lime>$%1</color>\nSolde: $%2",
                                     "Ваши заработки: <color=lime>$%1</color>\nНаличные: $%2",
                                     "您的收入： <color=lime>$%1</color>\n现金: $%2",
                                     "あなたの稼ぎ高: <color=lime>$%1</color>\nキャッシュ: $%2"};

// Text sizes, as divisors of the screen's height.
constexpr PerLanguage<int> kTitleSize{18, 20, 18, 18, 18, 19, 16, 16};
// A larger divisor makes smaller text: on a screen 1080 high, 30 gives 36 and 37 gives about 29.
constexpr PerLanguage<int> kStatisticsSize{30, 30, 37, 37, 37, 37, 30, 34};
constexpr PerLanguage<int> kQuitSize{22, 22, 25, 30, 30, 30, 22, 25};

/// The width of the line that sets the question apart from the money; 0 where there is none.
constexpr PerLanguage<double> kQuestionLineWidth{0.34, 0.45, 0, 0, 0, 0, 0, 0};

constexpr float kZoom = 0.9f;
constexpr double kBoardWidth = 0.6;
constexpr double kTextWidth = 0.5;

/// `strength` is a share of the dialog's own opacity.
void DrawLine(const View& view, double y, double width, float strength) {
    constexpr double kThickness = 0.00125;
    // Multiplying by the opacity in force lets the line fade along with the dialog: at half
    // opacity, a strength of 1/3 comes to 1/6.
    const auto fade = view.gui.Fade(view.gui.CurrentTint().a * strength);
    view.gui.Box(view.Centered(y, width, kThickness), view.styles.white);
}

void DrawTitle(const View& view) {
    const Style style =
        Style().InFont(platform::Font::Serif).Bold().Sized(view.h / kTitleSize[view.language]);
    view.gui.Label(view.Centered(0.2125, kTextWidth, 0.075), style.Colored(kGold).Fitted(),
                   kTitle[view.language]);
    DrawLine(view, 0.29375, 0.4, 1.0f / 3);
}

// Writes one figure per line to match kStatisticNames. The success rate is filled into its own
// pattern first, and the finished text then goes in as %5.
std::string StatisticValues(const VisitSummary& summary, services::LanguageIndex language) {
    using std::to_string;
    const Tally& tally = summary.tally;
    return Fill("%1\n%2\n%3\n%4\n%5", {services::MinutesAndSeconds(summary.seconds), to_string(tally.total),
                                       to_string(tally.correct), to_string(tally.Wrong()),
                                       Fill(kSuccessRate[language],
                                            {to_string(services::Percentage(tally.correct, tally.total))})});
}

// Sets two labels side by side, names aligned right up to 0.0703 and values aligned left from
// 0.0859, which leaves a gap of about 0.016. They share top, height, text size and vertical
// centring, so the rows stay level as long as both have the same number of lines.
void DrawStatistics(const View& view, const VisitSummary& summary) {
    constexpr double kY = 0.245;
    constexpr double kHeight = 0.4;
    constexpr double kNamesEnd = 0.0703125;
    constexpr double kValuesStart = 0.0859375;
    constexpr double kEdge = kTextWidth / 2;
    const Style style = Style().Sized(view.h / kStatisticsSize[view.language]);
    view.gui.Label(view.Area(-kEdge, kY, kNamesEnd + kEdge, kHeight), style.Aligned(Anchor::MiddleRight),
                   kStatisticNames[view.language]);
    view.gui.Label(view.Area(kValuesStart, kY, kEdge - kValuesStart, kHeight),
                   style.Aligned(Anchor::MiddleLeft).Colored(platform::kLimeInk),
                   StatisticValues(summary, view.language));
    DrawLine(view, 0.6, kTextWidth, 1.0f / 5);
}

void DrawQuitText(const View& view, const VisitSummary& summary, const platform::Locale& locale) {
    constexpr double kY = 0.665;
    const int size = view.h / kQuitSize[view.language];
    // The grouping of digits follows the locale, which is passed separately from the language that
    // picks the words.
    const std::string money = Fill(
        kEarningsAndCash[view.language],
        {services::GroupedNumber(summary.earnings, locale), services::GroupedNumber(summary.cash, locale)});
    std::string text(kQuitQuestion[view.language]);
    // The width also chooses the layout. Where it is above 0, two line breaks at half size make
    // room for the line, and the money is set smaller than the question: a size of 48 gives breaks
    // of 24 and money of 40. Elsewhere the money simply follows on the next line at full size.
    if (const double lineWidth = kQuestionLineWidth[view.language]; lineWidth > 0) {
        DrawLine(view, kY + 0.04, lineWidth, 1.0f / 3);
        text += platform::SizeTag(size / 2, "\n\n") + platform::SizeTag(size / 1.2, money);
    } else {
        text += '\n' + money;
    }
    view.gui.Box(view.Centered(kY, kTextWidth, 0.1125), Style().Sized(size).Fitted(), text);
}

// Places the buttons from the view's bottom corners rather than from its middle line, yet still
// under the caller's zoom. Both are drawn on every call, so a press on the first does not make the
// second vanish; were both pressed in one call, Stay would win.
std::optional<ExitChoice> DrawButtons(const View& view) {
    const double size = 0.1 * view.h;
    const double margin = 0.02 * view.h;
    const double y = view.h - margin - size;
    std::optional<ExitChoice> choice;
    if (view.gui.Button({margin, y, size, size}, view.styles.insuranceColorYes)) choice = ExitChoice::Leave;
    if (view.gui.Button({view.w - margin - size, y, size, size}, view.styles.insuranceNo))
        choice = ExitChoice::Stay;
    return choice;
}

}  // namespace

std::optional<ExitChoice> DrawExitDialog(const View& view, const VisitSummary& summary,
                                         const platform::Locale& locale) {
    // Held in a named object up to the return, so that the board, the texts and the buttons are
    // all scaled together.
    const auto zoom = view.Zoom(kZoom * view.scaleFactor, 0.5);
    // The pile of cards lies right under the figures, which could not be read against it.
    view.gui.Box(view.Centered(0.165, kBoardWidth, 0.705), view.styles.instruction);
    DrawTitle(view);
    DrawStatistics(view, summary);
    DrawQuitText(view, summary, locale);
    return DrawButtons(view);
}

}  // namespace trainer
