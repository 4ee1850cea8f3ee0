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

}  // namespace

void DrawNotice(const View& view, double down, int sizeDivisor, std::string_view text, double speed) {
    const Sheet sheet{view};
    const auto fade = view.gui.Fade(view.BlinkAlpha(speed));
    view.gui.Label(sheet.Centered(down, 0.41), sheet.TextOver(sizeDivisor), text);
}

void DrawChangeNotice(const View& view) {
    const table::Panels& panels = view.deck.panels;
    if (panels.changeTextTimer <= 0 || panels.open != table::Panel::Settings) return;
    DrawNotice(view, 0.0375, view(kChangeNoticeDivisor), view(kChangeNotice), 0.5);
}

void DrawResetPrompt(const View& view) {
    if (!view.deck.panels.PromptsForReset()) return;
    DrawNotice(view, 0.038, view(kResetPromptDivisor), view(kResetPrompt));
}

void DrawBonusRibbon(const View& view, Vec2 middle, const Style& style, std::string_view amount) {
    const std::string text = view.deck.language == services::LanguageIndex::Turkish
                                 ? services::Fill("+%1 *", {amount})
                                 : platform::SizeTag(0.035 * view.h, "+$").append(amount);
    const auto turn = view.gui.Rotate(-45, middle);
    view.gui.Label(Rect::Around(middle, {0.19 * view.h, 0}), style, text);
}

}  // namespace table_screen
