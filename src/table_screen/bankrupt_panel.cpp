/*
 * Draws the panel that offers a bankrupt player the restart bonus, and acts on the click that
 * takes it. Everything is drawn anew on each call from the deck's slides and fades, and no state
 * is kept here. The card, the button and the video error share one sheet that slides vertically,
 * while the tip takes over that vertical shift and adds a sideways one of its own.
 */
#include "table_screen/bankrupt_panel.h"

#include "services/tips.h"
#include "table/progress/bonuses.h"
#include "table_screen/notices.h"

namespace table_screen {
namespace {

using services::LanguageIndex;

// clang-format off
constexpr Localized kTitle{"İflas Ettin!\nBonusunu Topla!", "<b>Bankrupt!</b>\nGet Your Bonus!",
    "<b>¡Bancarrota!</b>\n¡Obtén tu bono!", "<b>Banca Rota!</b>\nReceba o Bónus!",
    "<b>Banqueroute!</b>\nRécoltez votre bonus!", "Банкрот!\nПолучите Свой Бонус!", "破产！\n获得您的奖励！",
    "破産しました！\nボーナスを獲得しよう！"};
constexpr Localized kTipHeading{"<color=red>  <b>GÜNÜN İPUCU</b>  </color>",
    "<color=red>{{{{{{{{{  <b>TIP OF THE DAY</b>  {{{{{{{{{</color>", "<color=red>  <b>CONSEJO DEL DÍA</b>  </color>",
    "<color=red>  <b>DICA DO DIA</b>  </color>", "<color=red>  <b>CONSEIL DU JOUR</b>  </color>",
    "<color=red>  <b>СОВЕТ ДНЯ</b>  </color>", "<color=red>  <b>每日提示</b>  </color>",
    "<color=red>  <b>今日のヒント</b>  </color>"};
// The fairness heading and note exist in English alone, which is why DrawTip tests the language
// before using them.
constexpr std::string_view kFairnessHeading = "<color=red>A Word About <b>Fairness</b></color>";
constexpr std::string_view kFairnessNote = "We deal the cards <b>randomly & fairly</b> in this game. You are always "
    "welcome to examine the <b>source code</b> sample in the main menu.";
// clang-format on

// In columns.
constexpr PerLanguage<double> kTitleSize{0.08, 0.08, 0.08, 0.08, 0.063, 0.063, 0.08, 0.06};
// The English heading is the longest, with its row of characters on either side, and has the
// smallest size.
constexpr PerLanguage<double> kTipHeadingSize{0.05, 0.035, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05};
/// Of the heading, in heights.
constexpr double kNoteTop = 0.805;
constexpr PerLanguage<double> kTipTop{kNoteTop, kNoteTop, kNoteTop, kNoteTop,
                                      kNoteTop, kNoteTop, 0.8175,   kNoteTop};

// Only the bottom can be shaded directly, so the top is done by turning the GUI half a turn about
// the middle of the screen and shading the bottom again. The rotation lasts as long as
// `upsideDown` lives, so it must be a named variable.
void ShadeTopAndBottom(const View& view) {
    const float alpha = 0.4f * view.deck.fades.alphaBonus;
    view.ShadeBottom(alpha);
    const auto upsideDown = view.gui.Rotate(180, {view.centerX, view.h / 2.0});
    view.ShadeBottom(alpha);
}

void DrawCard(const View& view, const Sheet& sheet) {
    const auto zoom = ZoomPanel(view);
    view.gui.Box(sheet.Centered(0.25, 0.54, 0.5), view.styles.panels.board);
    view.gui.Label(sheet.Centered(0.35, 0.4375), sheet.Text(kColumn * view(kTitleSize)), view(kTitle));
}

// `top` is in heights and `headingSize` in columns. The text starts 0.03 heights below the
// heading, so moving `top` moves both.
void DrawNote(const View& view, const Sheet& sheet, double top, double headingSize, std::string_view heading,
              std::string_view text) {
    view.gui.Label(sheet.Centered(top, 0.4375), sheet.Text(kColumn * headingSize), heading);
    view.gui.Label(sheet.Centered(top + 0.03, 0.4, 0.15),
                   sheet.Text(0.025).Aligned(Anchor::UpperCenter).Wrapped().Fitted(platform::Fit::Box), text);
}

/// In English, every third lost hand brings a word on fairness in the tip's place.
void DrawTip(const View& view, float drop) {
    const table::Deck& deck = view.deck;
    // The wreaths are placed on this sheet and the text on the next, which has the same sideways
    // shift but takes its vertical one from `drop`.
    const Sheet beside = Sheet::SlidLeft(view, -deck.slides.chipOfferLerp);
    const Sheet sheet{view, {beside.shift.x, drop}};
    const auto zoom = view.gui.Zoom(0.85f * deck.data.scaleFactor, {view.centerX, 0.95 * view.h});
    // True at 2, 5, 8 and so on lost hands of this visit; at 0, 1, 3 or 4 the tip is shown.
    if (deck.language == LanguageIndex::English && deck.statistics.loseCount % 3 == 2) {
        DrawNote(view, sheet, kNoteTop, 0.05, kFairnessHeading, kFairnessNote);
        // The sign of `side` mirrors the wreath: one area starts at -0.255 and the other at 0.255,
        // and the widths of 0.046 and -0.046 both point towards the middle.
        for (const int side : {-1, 1}) {
            view.gui.Box(beside.Area(side * 0.255, 0.8325, side * -0.046, 0.1125),
                         view.styles.panels.laurelWreath);
        }
    } else {
        DrawNote(view, sheet, view(kTipTop), view(kTipHeadingSize), view(kTipHeading),
                 services::UncoloredTipOfTheDay(deck.prefs, deck.language));
    }
}

void DrawRestartButton(const View& view, const Sheet& sheet) {
    table::Deck& deck = view.deck;
    // Read before the click is handled, so that the ribbon still shows the bonus on offer in the
    // call in which it is taken.
    const table::Money bonus = table::RestartBonus(deck);
    const auto zoom = ZoomPanel(view, 0.95f);
    if (view.Click(sheet.Centered(0.469, 0.18, 0.18), view.styles.panels.restart)) table::BonusMenu(deck);
    // Turkish shows the amount in full digits, the other languages in the short form.
    DrawBonusRibbon(view, sheet.Point(-0.07, 0.492), platform::kWhite,
                    deck.language == LanguageIndex::Turkish ? std::to_string(bonus) : view.Short(bonus));
}

}  // namespace

void DrawBankruptPanel(const View& view) {
    const table::Deck& deck = view.deck;
    // The slide is a share of the screen's height: at 0 the panel is in its place, at 1 a whole
    // height away.
    const Sheet sheet{view, {0, deck.slides.bonusRestartLerp * static_cast<float>(view.h)}};
    // Comes before the fade below because it works alphaBonus into its own shade.
    ShadeTopAndBottom(view);
    const auto fade = view.gui.Fade(deck.fades.alphaBonus);
    DrawCard(view, sheet);
    // Just the vertical shift is handed on, as DrawTip works out the sideways one itself.
    DrawTip(view, sheet.shift.y);
    DrawRestartButton(view, sheet);
    DrawVideoError(view, sheet, 0.03);
}

}  // namespace table_screen
