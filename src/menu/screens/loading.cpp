/*
 * Draws the screen that is up while the cards are shuffled: a logo, a line of text and, in some
 * cases, the tip of the day in a panel below. DrawLoading decides whether there is a tip and moves
 * the logo and the line up to make room for it. DrawTip places the panel by the stored table theme
 * and sizes it to the measured text.
 */
#include "menu/screens/screens.h"
#include "services/themes.h"
#include "services/tips.h"

namespace menu {
namespace {

constexpr Localized kTipHeading{"  GÜNÜN İPUCU  ",     "{{{{{{{{  <b>TIP OF THE DAY</b>  {{{{{{{{",
                                "  CONSEJO DEL DÍA  ", "  DICA DO DIA  ",
                                "  CONSEIL DU JOUR  ", "  СОВЕТ ДНЯ  ",
                                "  每日提示  ",        "  今日のヒント  "};
constexpr std::string_view kShiftedTurkishTipHeading = " GÜNÜN İPUCU  ";
constexpr Localized kShuffling{"KARTLAR KARIŞTIRILIYOR...",
                               "{{{{{{{  SHUFFLING CARDS...  {{{{{{{",
                               "MEZCLAR LAS CARTAS...",
                               "A BARALHAR AS CARTAS...",
                               "MÉLANGE DES CARTES...",
                               "ПЕРЕТАСОВКА КАРТ...",
                               "洗牌",
                               "カードをシャッフル中"};
constexpr std::string_view kEnglishShufflingOverTip = "{{{{{{  SHUFFLING CARDS...  {{{{{{";

/// The tip is laid out in widths of a column of this share of the height.
constexpr double kColumn = 0.625;
/// For each `ThemeId`, how far below the middle of the screen the tip clears the bet circle, in columns.
constexpr double kTipDepth[] = {0.23, 0.28, 0.23, 0.28, 0.315};

// For Azure and Onyx the Turkish heading has one leading space fewer, which nudges the centred
// words to the left.
std::string_view TipHeading(const Menu& menu, services::ThemeId theme) {
    const bool shifted = theme == services::ThemeId::Azure || theme == services::ThemeId::Onyx;
    return menu.language == LanguageIndex::Turkish && shifted ? kShiftedTurkishTipHeading
                                                              : kTipHeading[menu.language];
}

void DrawTip(Menu& menu) {
    const Layout& at = menu.layout;
    const double column = kColumn * at.h;
    const services::ThemeId theme = services::StoredTableTheme(menu.prefs).id;
    // The theme's number is used as an index, so a new theme needs its own entry in kTipDepth. At
    // index 4 the tip starts at 0.5 + 0.625 * 0.315, about 0.70 of the height.
    const double y = at.h / 2 + column * kTipDepth[static_cast<int>(theme)];
    const Style style = menu.styles.EarnChipLabel().Aligned(Anchor::UpperCenter);
    const Style heading =
        style.Sized(at.Nearest(0.03 * kColumn)).Bold(!menu.InEnglish()).Colored(platform::kRedInk).Fitted();
    const Style body = style.Sized(at.Nearest(0.04 * kColumn)).Wrapped();
    // The line break in front drops the tip below the heading, since both labels start at almost
    // the same height.
    const std::string tip = Fill("\n%1", {services::TipOfTheDay(menu.prefs, menu.language)});
    const Rect text = at.Centered(y + 0.02 * column, 0.7 * column);
    const double margin = 0.03 * column;
    // Measured before anything is painted, because the box has to lie under the text and still
    // reach one margin past its last line.
    const double bottom = text.y + menu.gui.TextHeight(tip, body, text.width);

    const auto zoom = menu.ZoomPanel();
    const auto tint = menu.Tint(1);
    menu.gui.Box(at.Centered(y - margin, text.width + 2 * margin, bottom - y + 2 * margin),
                 menu.styles.statsBox);
    menu.gui.Label(at.Centered(y, text.width), heading, TipHeading(menu, theme));
    menu.gui.Label(text, body, tip);
}

}  // namespace

void DrawLoading(Menu& menu) {
    const Layout& at = menu.layout;
    const bool withTip = menu.prefs.GetInt(key::kRulesShown) == 1 && !menu.loadingCardCounting;
    if (withTip) DrawTip(menu);
    menu.gui.Box(at.Centered((withTip ? 0.32 : 0.41) * at.h, 0.36 * at.h, 0.18 * at.h),
                 menu.styles.korvexGamesLogo);
    menu.gui.Label(at.Centered((withTip ? 0.445 : 0.545) * at.h, 0.94 * at.w, 0.06 * at.h),
                   menu.styles.EarnChipLabel().Sized(at.HeightOver(40)).Fitted(),
                   withTip && menu.InEnglish() ? kEnglishShufflingOverTip : kShuffling[menu.language]);
}

}  // namespace menu
