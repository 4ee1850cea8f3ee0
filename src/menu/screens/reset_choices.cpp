/*
 * Asks which of the player's records to set back to their initial values and has it done. Three
 * rows flip the flags in menu.resets, which hold the choices from frame to frame until the
 * question is answered. Yes hands them to ApplyResets; either answer then clears them and leads to
 * the statistics screen.
 */
#include "menu/screens/screens.h"
#include "menu/widgets.h"

namespace menu {
namespace {

constexpr Localized kQuestion{"Hangi verilerini en başa döndürmek istersin?",
                              "What would you like to <b>revert back</b> to initial values?",
                              "¿Qué te gustaría revertir a su valor inicial?",
                              "O que gostaria de voltar a colocar como valores iniciais?",
                              "Quelles valeurs voulez-vous réinitialiser?",
                              "Что бы вы хотели вернуть к начальным стоимостям?",
                              "您想要把什么恢复到初始值？",
                              "何を初期値へ戻したいですか？"};
constexpr Localized kStats{"İstatistikler", "Statistics", "Estadísticas", "Estatísticas",
                           "Statistiques",  "Статистика", "统计",         "統計"};
constexpr Localized kLevel{"Seviye ve Puan",   "Level and Points", "Nivel y Puntos", "Nível e Pontos",
                           "Niveau et Points", "Уровни и Очки",    "等级和积分",     "レベル＆ポイント"};
constexpr Localized kCash{"Para", "Cash", "Dinero", "Dinheiro", "Solde", "Наличные", "现金", "キャッシュ"};
constexpr PerLanguage<int> kQuestionDivisor{25, 25, 25, 25, 25, 25, 30, 32};

void DrawChoice(Menu& menu, int row, std::string_view caption, bool& chosen) {
    const Layout& at = menu.layout;
    const double y = (4 + 0.6 * row) * at.u;
    const Rect box = Square(0.515 * at.w + 0.1 * at.h, y + 0.13 * at.u, 0.4 * at.u);
    const Style style =
        menu.styles.EarnChipLabel().Sized(at.HeightOver(25)).Aligned(Anchor::MiddleRight).Fitted();
    const double left = at.mid - 0.21 * at.h;
    const double right = 0.48 * at.w + 0.09 * at.h;
    const bool captionPressed = menu.gui.Button({left, y, right - left, 0.6 * at.u}, style, caption);

    // Starts after the caption is drawn, so the red colours only the box and its check.
    const auto tint = menu.Tint(menu.fades.alpha, platform::kRedInk);
    // The box stays on the left of the || because its call also paints it; the caption's press was
    // read above. A press on either flips the choice once, and the check below shows the new state
    // in the same frame.
    if (menu.gui.Button(box, menu.styles.checkBox) || captionPressed) {
        chosen = !chosen;
        menu.sounds.button.Play();
    }
    if (chosen) menu.gui.Box(box, menu.styles.check);
}

}  // namespace

void DrawResetChoices(Menu& menu) {
    const Layout& at = menu.layout;
    const auto zoom = menu.ZoomPanel(0.95f);
    menu.gui.Box(at.Centered(2.25 * at.u, 0.54 * at.h, 3.9 * at.u), menu.styles.rateBox);
    menu.gui.Label(at.Centered(2.6 * at.u, 0.45 * at.h, 1.25 * at.u),
                   menu.styles.InsuranceBox().Sized(at.HeightOver(kQuestionDivisor[menu.language])),
                   kQuestion[menu.language]);
    DrawChoice(menu, 0, kStats[menu.language], menu.resets.stats);
    DrawChoice(menu, 1, kLevel[menu.language], menu.resets.level);
    DrawChoice(menu, 2, kCash[menu.language], menu.resets.cash);

    const Answer answer = AskYesOrNo(menu, 6.9 * at.u, 0.8 * at.u, at.mid - 1.1 * at.u);
    // Without an answer the choices must survive into the next frame, so this leaves before they
    // are cleared.
    if (answer == Answer::None) return;
    if (answer == Answer::Yes) ApplyResets(menu.data, menu.economy, menu.resets);
    menu.resets = {};
    menu.Show(MenuStage::Statistics);
}

}  // namespace menu
