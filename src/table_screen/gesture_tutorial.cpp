/*
 * Draws the tutorial as a horizontal strip of pages, each with a board, words, a picture and two
 * buttons. A position in the deck's slides says where the strip stands; it is fractional during a
 * turn, when two pages can be visible at once. Each visible page gets its own shifted Sheet, which
 * DrawContent and DrawButtons then share. The buttons compare their page with the strip's target,
 * so an outgoing page can't react to a tap.
 */
#include "table_screen/gesture_tutorial.h"

#include "table/controls/navigation.h"
#include "table_screen/sheet.h"

namespace table_screen {
namespace {

/// The picture's measures are in screen heights. In Turkish it stands alone.
struct Page {
    // An empty text is allowed and moves the picture, as DrawContent shows.
    Localized text;
    // A larger number gives smaller letters, chosen for each language to suit the length of its
    // text.
    PerLanguage<int> divisor;
    // Also sets where the room for the words ends, so moving the picture down makes the text box
    // taller.
    double pictureTop;
    double pictureHeight;
};

// clang-format off
constexpr Page kPages[table::kTutorialPages] = {
    {{"",
      "<b>Swing</b> the device forward or <b>swipe</b> your finger on the chips to go all in. <b>Swing</b> "
      "the device backwards to retrieve your bet.",
      "Lleva el dispositivo hacia adelante o arrastra tu dedo en las fichas para apostarlas todas. Lleva "
      "el dispositivo hacia atrás para retirar tu apuesta.",
      "Incline o dispositivo para a frente ou passe o dedo nas fichas para apostar tudo. Incline o "
      "dispositivo para trás para recuperar a sua aposta.",
      "Balancez votre appareil vers l'avant ou glissez votre doigt sur les jetons pour faire tapis. "
      "Balancez votre appareil vers l'arrière pour annuler votre mise.",
      "Встряхните устройство вперед или проведите пальцем по фишкам чтобы поставить на все. Встряхните "
      "устройство назад, чтобы забрать свою ставку.",
      "向前旋转装置或在筹码上滑动您的手指，以全力以赴。向后旋转装置，以恢复您的赌注。",
      "進むには端末を振り、またはチップの上で指をスワイプすればすべてのチップを賭けれます。 端末を振ると、"
      "ベットを元へ戻すのに戻ります。"},
     {34, 32, 34, 34, 34, 37, 28, 34}, 0.4875, 0.18},
    {{"", "<b>Swing</b> the device backwards or <b>double-tap</b> on screen to hit.",
      "Mueve el dispositivo hacia atrás o pulsa la pantalla dos veces para pedir.",
      "Incline o dispositivo para trás ou dê um duplo toque na tela para pedir.",
      "Balancez votre appareil vers l'arrière ou tapez 2 fois sur l'écran pour tirer.",
      "Встряхните устройство назад либо кликните дважды по экрану для дополнительной карты.",
      "向后旋转装置或在屏幕上双击，以命中。", "端末を振ると元に戻り、画面をタップするとヒットします。"},
     {32, 27, 29, 28, 28, 30, 22, 24}, 0.464, 0.18},
    {{"", "If you choose to stand, <b>swipe</b> your finger over your cards.",
      "Si decides plantarte, arrastra tu dedo sobre tus cartas.",
      "Se desejar ficar, passe o dedo sobre as cartas.",
      "Si vous choisissez de rester, glissez votre doigt sur vos cartes.",
      "Если вы решаете, что достаточно, проведите пальцем по вашим картам.",
      "如果您选择停止发牌，请在您的纸牌上滑动您的手指。",
      "スタンドを選択する場合、ご自分のカードの上を指でスワイプしてください。"},
     {30, 25, 26, 23, 25, 27, 23, 27}, 0.486, 0.15},
    {{"",
      "Keep an eye on your level progress. You get <b>instant bonuses</b> and <b>increased daily "
      "bonuses</b> for leveling up.",
      "Ten en cuenta tu nivel de progreso. Obtendrás bonos instantáneos y mejores bonos diarios por subir "
      "de nivel.",
      "Fique de olho no progresso do seu nível. Irá receber bónus instantâneo e aumentar o bónus diário se "
      "passar de nível.",
      "Gardez un œil sur la progression de votre niveau. Vous gagnez des bonus instantanés et augmentez "
      "vos bonus quotidiens à chaque niveau.",
      "Следите за своим прогрессом по уровню. Вы получаете мгновенные бонусы и увеличенные ежедневные "
      "бонусы при достижении нового уровня.",
      "随时留意您的等级进度。由于升级，您将会得到即时奖励和增加的每日奖励。",
      "ご自分のレベル推移を注視してください。"
      "レベルアップすることでボーナスを獲得したり毎日のボーナスが増加したりします。"},
     {30, 29, 30, 32, 35, 36, 25, 30}, 0.494, 0.15},
    {{"",
      "You can always disable the use of <b>hand gestures</b> and <b>touch gestures</b> from the settings.",
      "Siempre puedes desactivar el uso de los gestos manuales y táctiles en las configuraciones.",
      "Pode sempre desativar o uso de gestos com as mãos e por toque nas configurações.",
      "Vous pouvez toujours désactiver l'utilisation de mouvements de mains et de doigts dans les options.",
      "Вы всегда можете отключить использование жестов в настройках.",
      "您可以随时从设置中禁止手势和触摸手势的使用。",
      "いつでもハンド・ジェスチャーの使用を無効にして設定からジェスチャーをタッチできます。"},
     {32, 26, 27, 26, 27, 25, 20, 25}, 0.531, 0.12},
};
// clang-format on

constexpr double kTextTop = 0.285;
/// In screen widths.
constexpr double kPageStep = 2;
/// This many pages from the middle, a page is off the screen.
constexpr double kPageGone = 0.6;

void DrawContent(const View& view, const Sheet& sheet, int index) {
    const Page& page = kPages[index];
    const std::string_view text = view(page.text);
    // Without words the picture is centred on 0.48 heights: one 0.18 high starts at 0.39 instead
    // of its usual place.
    const double pictureTop = text.empty() ? 0.48 - page.pictureHeight / 2 : page.pictureTop;
    view.gui.Box(sheet.Centered(0.25, 0.5, 0.5), view.styles.panels.board);
    // Fills the space from kTextTop to just above the picture. For the first page that is 0.4875 -
    // 0.285 - 0.005, or 0.1975 heights.
    view.gui.Label(sheet.Centered(kTextTop, 0.42, page.pictureTop - kTextTop - 0.005),
                   sheet.TextOver(view(page.divisor)).Wrapped().Fitted(platform::Fit::Box), text);
    // The index picks the words and the picture alike, so kPages and the gesture styles must keep
    // the same order.
    view.gui.Box(sheet.Centered(pictureTop, 0.36, page.pictureHeight), view.styles.panels.gestures[index]);
}

/// Only those of the page that the strip is at or bound for act.
void DrawButtons(const View& view, const Sheet& sheet, int index) {
    table::Deck& deck = view.deck;
    // Both buttons are called before anything is decided, because the call also draws them.
    // Testing the page first would make them vanish during a turn.
    const bool next = view.gui.Button(sheet.Centered(0.6625, 0.125, 0.125), view.styles.panels.ok);
    const bool close = view.gui.Button(sheet.Square(0.2, 0.235, 0.06), view.styles.panels.close);
    // The target is compared exactly, which works because page numbers are small whole numbers
    // that a float holds without rounding. When the strip slides from page 0 to page 1, the target
    // is already 1: a second tap on page 0 does nothing, while page 1 responds before it has
    // arrived.
    if (!(next || close) || deck.panels.instructionLerpValue != static_cast<float>(index)) return;
    deck.sounds.buttonSound.Play();
    // Called on the last page as well, so what comes after it is decided in TurnTutorialPage.
    if (next) table::TurnTutorialPage(deck);
    if (close) table::CloseTutorial(deck);
}

}  // namespace

// The fade and the zoom are set once, outside the loop, so two pages seen during a turn change
// together.
void DrawGestureTutorial(const View& view) {
    const auto fade = view.gui.Fade(view.deck.fades.alphaInstruction);
    const auto zoom = ZoomPanel(view);
    // Whole numbers mean that a page is at rest in the middle; 0.5 is halfway between the first
    // two.
    const double position = view.deck.slides.instructionLerp;
    for (int index = 0; index < table::kTutorialPages; ++index) {
        // At 0.3 the second page is 0.7 away and skipped. From about 0.4 to 0.6 both of the first
        // two are drawn, and beyond that only the second.
        if (std::abs(position - index) > kPageGone) continue;
        // Pages stand two screen widths apart, so at 0.5 the first is one width to the left and
        // the second one width to the right. A negative shift moves the sheet right, which is why
        // later pages come in from that side.
        const Sheet sheet = Sheet::SlidLeft(view, kPageStep * (position - index));
        DrawContent(view, sheet, index);
        DrawButtons(view, sheet, index);
    }
}

}  // namespace table_screen
