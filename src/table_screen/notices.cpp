/*
 * Draws short messages that other panels and pages call for, each asking the deck first whether it
 * is due. The change notice and the reset prompt go through DrawNotice, which gives them a shared
 * place and look; the video error is placed by its caller. The ribbon has no condition and is
 * drawn whenever it is called. Timers are only read here, not counted down.
 */
#include "table_screen/notices.h"

#include "platform/rich_text.h"

namespace table_screen {
namespace {

// clang-format off
constexpr Localized kChangeNotice{"Değişiklikler bir dahaki oyuna işlenecek.", "Changes will take effect next game.",
    "Los cambios tendrán efecto a\npartir del siguiente juego.", "As alterações entram em vigor no próximo jogo.",
    "Les changements prendrons effet\nlors de la prochaine partie.", "Изменения вступят в силу со следующей игры.",
    "更改将会在下一次游戏中生效。", "変更は次のゲームから適用されます。"};
constexpr PerLanguage<int> kChangeNoticeDivisor{47, 47, 60, 47, 60, 47, 47, 47};

constexpr Localized kResetPrompt{"Sıfırlamak için tekrar dokun", "Tap again to reset",
    "Pulsa una vez más para restablecer", "Toque mais uma vez para reiniciar",
    "Tappez encore une fois pour réinitialiser", "Кликните один раз для сброса", "再次点击复位",
    "もう一度タップするとリセットします"};
constexpr PerLanguage<int> kResetPromptDivisor{40, 30, 50, 50, 52, 52, 35, 52};
// clang-format on

/// Blinks on a dark plate at the top of the screen, between the drawer's button and the level badge.
void DrawNotice(const View& view, int sizeDivisor, std::string_view text, double speed = 1) {
    const Sheet sheet{view};
    // In screen heights. A narrow screen shrinks the plate to leave 0.17 for its neighbours: 450
    // by 800 gives 0.5625 - 0.17 = 0.3925, and the full 0.46 is reached once the width is 0.63 of
    // the height.
    const double width = std::min(0.46, static_cast<double>(view.w) / view.h - 0.17);
    view.gui.Box(sheet.Centered(0.012, width, 0.056), view.styles.panels.statsBox);
    // Set after the plate is drawn, so that only the text blinks and the plate stays steady.
    const auto fade = view.gui.Fade(view.BlinkAlpha(speed));
    // Inset by 0.006 above and below and 0.0125 at each side, so that text fitted to this box
    // keeps off the plate's rim.
    view.gui.Label(sheet.Centered(0.018, width - 0.025, 0.044),
                   sheet.TextOver(sizeDivisor).Wrapped().Fitted(platform::Fit::Box), text);
}

}  // namespace

void DrawVideoError(const View& view, const Sheet& sheet, double down) {
    const table::Panels& panels = view.deck.panels;
    if (panels.adNotAvailableTimer <= 0) return;
    const auto fade = view.gui.Fade(view.BlinkAlpha());
    view.gui.Label(sheet.Centered(down, 0.42), sheet.TextOver(35), panels.errorText);
}

void DrawChangeNotice(const View& view) {
    const table::Panels& panels = view.deck.panels;
    // Both are needed: leaving the settings hides the notice even if its time has not run out.
    if (panels.changeTextTimer <= 0 || panels.open != table::Panel::Settings) return;
    DrawNotice(view, view(kChangeNoticeDivisor), view(kChangeNotice), 0.5);
}

void DrawResetPrompt(const View& view) {
    if (!view.deck.panels.PromptsForReset()) return;
    DrawNotice(view, view(kResetPromptDivisor), view(kResetPrompt));
}

void DrawBonusRibbon(const View& view, Vec2 middle, Color color, std::string_view amount) {
    // Turkish has its sign after the amount. Elsewhere "+$" comes first and is set at 0.026 of the
    // height, a little smaller than the 0.032 of the amount.
    const std::string text = view.deck.language == services::LanguageIndex::Turkish
                                 ? services::Fill("+%1 *", {amount})
                                 : platform::SizeTag(0.026 * view.h, "+$").append(amount);
    // Must come before the banner and turn about the same middle, or the ribbon would swing away
    // from its corner.
    const auto turn = view.gui.Rotate(-45, middle);
    view.Banner(Rect::Around(middle, {0.19 * view.h, 0.06 * view.h}),
                view.styles.ribbon.Sized(0.032 * view.h).Bold().Colored(color), text);
}

}  // namespace table_screen
