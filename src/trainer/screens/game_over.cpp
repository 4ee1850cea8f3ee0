/*
 * Draws the end of a run: a ribbon with the reason, a second one with the points if there are any,
 * and buttons to restart, exit or read the instructions. The run is only read, and the pressed
 * button is returned for the caller to act on.
 */
#include "trainer/screens/banner.h"
#include "trainer/screens/screens.h"

namespace trainer {
namespace {

using services::Localized;

constexpr Localized kWrongAnswer{"Yanlış Cevap!",    "Wrong Answer!",     "¡Respuesta Incorrecta!",
                                 "Resposta Errada!", "Mauvaise Réponse!", "Неверный ответ!",
                                 "错误答案",         "答えが違います"};
constexpr Localized kTimeIsUp{"Süre Bitti!",   "Time Is Up!",  "¡Se acabó el tiempo!", "O Tempo Acabou!",
                              "Temps écoulé!", "Время вышло!", "时间到了！",           "時間切れ！"};
constexpr Localized kPointsAdded{"Kasana %1* eklendi!",          "$%1 added to table!",
                                 "¡Se agregaron $%1 a la mesa!", "$%1 adicionados à mesa!",
                                 "$%1 ajoutés à la table!",      "$%1 добавляются на стол!",
                                 "%1美元添加到桌面！",           "テーブルに%1ドル追加しました！"};

constexpr float kBannerZoom = 0.9f;
constexpr BannerPlace kEndingPlace{.y = 0.52625, .height = 0.1, .pivotY = 0.5};
constexpr BannerPlace kPointsPlace{.y = 0.01, .height = 0.09, .pivotY = 0.1};

constexpr double kButtonY = 0.75;
constexpr double kButtonSize = 0.13;

void DrawBanners(const View& view, const Run& run) {
    // Only TimeIsUp has words of its own; every other ending is shown as a wrong answer.
    const Localized& loseLabel = run.ending == Ending::TimeIsUp ? kTimeIsUp : kWrongAnswer;
    DrawBanner(view, kEndingPlace, kBannerZoom, view.styles.bannerRed.Sized(view.h / 30),
               loseLabel[view.language]);
    // Without this a run that scored nothing would announce that 0 was added.
    if (run.point < 1) return;
    DrawBanner(view, kPointsPlace, kBannerZoom, view.styles.greenBanner.Sized(view.h / 35),
               services::Fill(kPointsAdded[view.language], {std::to_string(run.point)}));
}

}  // namespace

std::optional<GameOverChoice> DrawGameOver(const View& view, const Run& run) {
    DrawBanners(view, run);

    const int h = view.h;
    std::optional<GameOverChoice> choice;
    // The two large buttons mirror each other about the middle: this one spans -0.175 to -0.045,
    // the next 0.045 to 0.175.
    if (view.gui.Button(view.Area(-0.175, kButtonY, kButtonSize, kButtonSize), view.styles.restart)) {
        choice = GameOverChoice::Restart;
    }
    if (view.gui.Button(view.Area(0.045, kButtonY, kButtonSize, kButtonSize), view.styles.exit)) {
        choice = GameOverChoice::Exit;
    }
    // Placed from the view's left edge, not from the middle, so it stays at the side on wide
    // screens. Being tested last, it would win if several were pressed in one call.
    if (view.gui.Button({0.02 * h, 0.7 * h, 0.05 * h, 0.05 * h}, view.styles.infoButton)) {
        choice = GameOverChoice::Instructions;
    }
    return choice;
}

}  // namespace trainer
