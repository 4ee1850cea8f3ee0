/*
 * Advertises two other games on full screens that share one layout and differ only in a constant
 * description. `RaiseSiblingScreens` opens the dialogs that are due and marks them as shown, and
 * the dialog chain then draws them one after the other. Descriptions hold pointers to members,
 * which are applied to the live menu when a screen is raised or drawn, so they can be constants.
 */
#include "menu/dialogs/dialogs.h"
#include "menu/widgets.h"

namespace menu {
namespace {

// Compared with the stored total time, which has to be greater: exactly 600 is not yet enough.
constexpr int kSecondsToGetToLike = 600;

constexpr Localized kYes{"EVET!", "SURE!", "SÍ", "SIM!", "OUI!", "ДА!", "是", "はい"};
constexpr Localized kNo{"HAYIR", "NO", "NO", "NÃO", "AUCUN", "НЕТ", "没有", "いいえ"};
constexpr Localized kClosingLine{
    "<b>Bonuslarını katlamak</b> için şimdi indir!",
    "Download it now to <b>multiply</b> all your <b>bonuses!</b>",
    "Descargar ahora para <b>aumentar sus bonos!</b>",
    "Faça o download agora para <b>impulsionar o seu bónus!</b>",
    "Téléchargez maintenant <b>pour booster vos bonus!</b>",
    "Скачать сейчас, чтобы увеличить ваши бонусы!",
    "立即下载，以提高您的奖金！",
    "あなたのボーナスを高めるために今すぐダウンロード！",
};

// The vertical places depend on each other. An icon at 2.05 with side 2 ends at 4.05, above the
// pitch, which starts at 4.3. Its centre is 3.05, and the sunburst sits behind it at 3, so move
// the two together.
struct SiblingScreen {
    Dialog Dialogs::*dialog;
    key::Key shown;
    key::Key installed;
    std::string_view viewAction;
    std::string services::Settings::*link;
    const LazyStyle Styles::*icon;
    double iconY;  ///< In eighths of the height, like the next two.
    double iconSide;
    double sunburstY;
    float sunburstAlpha;
    Localized firstLine;  ///< This and the line after the title may be empty.
    Localized title;
    Localized lineAfterTitle;
};

// The title and the link go by another name than the dialog, the keys and the event. All of them
// belong to this one screen.
constexpr SiblingScreen kVarnel{
    .dialog = &Dialogs::varnel,
    .shown = key::kVarnelScreenShown,
    .installed = key::kVarnelInstalled,
    .viewAction = "View Varnel Screen",
    .link = &services::Settings::quillonLink,
    .icon = &Styles::varnelIcon,
    .iconY = 2.05,
    .iconSide = 2,
    .sunburstY = 3,
    .sunburstAlpha = 0.5f,
    .firstLine = {"<b>Yeni</b> oyunumuz", "Our <b>new game</b>", "Nuestro <b>nuevo juego</b>",
                  "Nosso <b>novo jogo</b>", "Notre <b>nouveau jeu</b>", "Наша новая игра", "我们的新游戏",
                  "私たちの新しいゲーム"},
    .title = {"QUILLON", "QUILLON", "QUILLON", "QUILLON", "QUILLON", "QUILLON", "QUILLON", "QUILLON"},
    .lineAfterTitle = {"çıktı!", "is out!", "está disponible!", "está fora!", "est sorti!", "выходит!",
                       "是了！", "が出ています！"},
};

constexpr SiblingScreen kPellora{
    .dialog = &Dialogs::pellora,
    .shown = key::kPelloraScreenShown,
    .installed = key::kPelloraInstalled,
    .viewAction = "View Pellora Screen",
    .link = &services::Settings::pelloraLink,
    .icon = &Styles::pelloraIcon,
    .iconY = 2.15,
    .iconSide = 2.1,
    .sunburstY = 3.2,
    .sunburstAlpha = 1,
    .firstLine = {"", "We also have a", "Descargue nuestro <b>juego!</b>", "Baixe nosso <b>jogo!</b>",
                  "Téléchargez notre <b>jeu!</b>", "Скачать нашу игру!", "下载我们的游戏！",
                  "私たちのゲームをダウンロード！"},
    .title = {"PELLORA!", "PELLORA!", "¡PELLORA!", "PELLORA!", "PELLORA!", "PELLORA!", "PELLORA！",
              "PELLORA！"},
    .lineAfterTitle = {"oyunumuzu da denemelisin!", "game!", "", "", "", "", "", ""},
};

// Stacks the lines as scaled shares of `size`. With 24, the first line is 16, the title 38.4 and
// the line after it about 18.5, followed by a break of size 12 as a gap and the closing line in
// the label's own size.
std::string Pitch(const Menu& menu, const SiblingScreen& screen, double size) {
    const auto line = [&](const Localized& text, double scale) {
        // An empty text drops its line break too, so a language without that line gets no blank
        // row.
        return text[menu.language].empty() ? std::string()
                                           : SizeTag(size * scale, text[menu.language]) + "\n";
    };
    return line(screen.firstLine, 1 / 1.5) + line(screen.title, 1.6) + line(screen.lineAfterTitle, 1 / 1.3) +
           SizeTag(size / 2, "\n") + std::string(kClosingLine[menu.language]);
}

void DrawSiblingScreen(Menu& menu, const SiblingScreen& screen) {
    const Layout& at = menu.layout;
    Dialog& dialog = menu.dialogs.*screen.dialog;
    const auto tint = menu.Tint(dialog.alpha);
    const int size = at.HeightOver(30);
    // The sunburst takes its alpha as an argument, so the dialog's fade is multiplied in here by
    // hand.
    DrawSunburst(menu, {at.cx, screen.sunburstY * at.u}, 0.4 * at.h, -2, screen.sunburstAlpha * dialog.alpha);
    menu.gui.Label(at.Centered(4.3 * at.u, at.AtMostScreen(at.h / 2), 2.05 * at.u),
                   menu.styles.InsuranceBox().Sized(size), Pitch(menu, screen, size));

    const bool iconPressed =
        menu.gui.Button(at.Centered(screen.iconY * at.u, screen.iconSide * at.u, screen.iconSide * at.u),
                        menu.styles.*screen.icon);
    const Answer answer = AskYesOrNo(menu, 6.45 * at.u, 0.09 * at.h, 0.03 * at.h);
    // The icon works like Yes for the download, but only an answer closes the screen. After a
    // press on the icon alone, the screen is still there when the player returns.
    if (iconPressed || answer == Answer::Yes) {
        menu.sounds.button.Play();
        menu.DownloadOtherApp(menu.data.settings.*screen.link);
    }
    if (answer != Answer::None) menu.Close(dialog);

    const Style caption = menu.styles.EarnChipLabel().Sized(0.6 * at.HeightOver(25));
    // The captions stand 0.075 of the height to either side of the middle and are separate from
    // the buttons, so they must keep the same order as the buttons of `AskYesOrNo`.
    menu.gui.Label(Rect::At({at.cx - 0.075 * at.h, 7.37 * at.u}), caption, kYes[menu.language]);
    menu.gui.Label(Rect::At({at.cx + 0.075 * at.h, 7.37 * at.u}), caption, kNo[menu.language]);
}

}  // namespace

void RaiseSiblingScreens(Menu& menu) {
    // All three conditions must hold: a fresh start, enough time played, and the economy's leave
    // to show the tip.
    if (menu.prefs.GetInt(key::kJustStarted) != 1 ||
        menu.prefs.GetInt(key::kTotalTime) <= kSecondsToGetToLike || !menu.economy.showInstallTip)
        return;
    // Both screens can be raised in the same call. The chain then shows Varnel first, and Pellora
    // once that is closed.
    for (const SiblingScreen* screen : {&kVarnel, &kPellora}) {
        if (menu.prefs.GetInt(screen->shown) != 0 || menu.prefs.GetInt(screen->installed) != 0) continue;
        (menu.dialogs.*screen->dialog).open = true;
        menu.data.SendEvent(kMonetizationEvent, screen->viewAction, "View Item");
        // Marked when raised, not when closed, so a later call passes it over even if another
        // dialog hid it at the time.
        menu.prefs.SetInt(screen->shown, 1);
    }
}

void DrawVarnelScreen(Menu& menu) {
    DrawSiblingScreen(menu, kVarnel);
}

void DrawPelloraScreen(Menu& menu) {
    DrawSiblingScreen(menu, kPellora);
}

}  // namespace menu
