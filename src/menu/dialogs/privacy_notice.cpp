/*
 * Shows the news of a changed privacy policy, with a link to the policy and a single button that
 * accepts it. Measures chosen by language place the board, the icon with the signature beside it,
 * and the message below them. Opening the link leaves the notice up; the button closes it and
 * stores the consent.
 */
#include "menu/dialogs/dialogs.h"
#include "menu/widgets.h"

namespace menu {
namespace {

constexpr Localized kNotice{
    "<b>Gizlilik Politikamızı</b> güncelledik! Oynamaya devam ettiğinde, bu güncellemeyi kabul etmiş sayılacaksın.",
    "We updated our <b>Privacy Policy</b> recently! By continuing to play, you agree to this update.",
    "¡Hemos actualizado nuestra <b>Política de Privacidad</b> recientemente! Al continuar jugando, aceptas esta actualización.",
    "Atualizamos nossa <b>Política de Privacidade</b> recentemente! Ao continuar a jogar, você concorda com esta atualização.",
    "Nous avons récemment mis à jour notre <b>politique de confidentialité!</b> En continuant à jouer, vous acceptez cette mise à jour.",
    "Мы недавно обновили нашу Политику конфиденциальности! Продолжая играть, вы соглашаетесь с этим обновлением.",
    "我们最近更新了隐私政策！ 继续播放，即表示您同意此更新。",
    "最近プライバシーポリシーを更新しました！ プレイを続けることで、あなたはこのアップデートに同意したことになります。",
};
/// Around the maker's name.
constexpr Localized kSignature{"%1\nGizlilik Politikası", "\nA message from\n%1", "\nMensaje de\n%1",
                               "\nMensagem do\n%1",       "\nMessage de\n%1",     "\nСообщение от\n%1",
                               "\nA message from\n%1",    "\nA message from\n%1"};
constexpr Localized kCornerTitle{"<b>Gizlilik Politikası</b>",
                                 "<b>PRIVACY\nPOLICY</b>",
                                 "<b>P. de Privacidad</b>",
                                 "<b>P. de Privacidade</b>",
                                 "<b>P. de Confidentialité</b>",
                                 "<b>политика\nконфиденциальности</b>",
                                 "<b>隐私政策</b>",
                                 "<b>個人情報保護方針</b>"};

/// Heights are in eighths of the screen's; the board's own is in 240ths.
struct Measures {
    double textSize;
    double boardY;
    int boardHeight;
    double iconY;
    double signatureY;
};
// Entries follow the language order of the texts above. Taller boards also start higher, which
// keeps the bottom edge near 0.7 of the height: English has 3.2 / 8 + 73 / 240, about 0.704, and
// Russian 3.05 / 8 + 77 / 240, about 0.702.
constexpr PerLanguage<Measures> kMeasures{{0.023, 3.3, 67, 3.65, 3.85}, {0.024, 3.2, 73, 3.6, 3.7},
                                          {0.022, 3.25, 72, 3.6, 3.7},  {0.022, 3.1, 75, 3.5, 3.6},
                                          {0.022, 3.1, 75, 3.55, 3.65}, {0.023, 3.05, 77, 3.45, 3.55},
                                          {0.028, 3.2, 72, 3.6, 3.7},   {0.022, 3.05, 77, 3.45, 3.55}};

Style SmallPrint(const Menu& menu) {
    return menu.styles.EarnChipLabel().Sized(menu.layout.HeightOver(55)).Aligned(Anchor::MiddleLeft).Fitted();
}

void DrawMessage(Menu& menu) {
    const Layout& at = menu.layout;
    const Measures& measures = kMeasures[menu.language];
    // The message starts just under the icon, which is 0.05 of the height tall, and its box is cut
    // to end at 0.65, above the button at 0.66. For English the icon is at 3.6 / 8 = 0.45, so the
    // text runs from 0.515 to 0.65.
    const double textTop = measures.iconY * at.u + 0.065 * at.h;
    menu.gui.Box(at.Centered(measures.boardY * at.u, 0.48 * at.h, measures.boardHeight * at.h / 240),
                 menu.styles.rateBox);
    menu.gui.Label(at.Centered(textTop, 0.39 * at.h, 0.65 * at.h - textTop),
                   menu.styles.InsuranceBox().Sized(at.Nearest(measures.textSize)), kNotice[menu.language]);
    menu.gui.Box(Square(at.mid - 0.175 * at.h, measures.iconY * at.u, 0.05 * at.h), menu.styles.dataPrivacy);
    menu.gui.Label({at.mid - 0.11 * at.h, measures.signatureY * at.u, 0.3 * at.h, 0}, SmallPrint(menu),
                   Fill(kSignature[menu.language], {SizeTag(at.HeightOver(24), "<b>KORVEX</b>GAMES")}));
}

void DrawPolicyLink(Menu& menu) {
    const Layout& at = menu.layout;
    // The button call comes first because it also draws: with the operands swapped, the button
    // would be missing until the fades settle. In this order it stays visible, and a press during
    // a fade does nothing.
    if (menu.gui.Button(Square(0.02 * at.h, 0.93 * at.h, 0.05 * at.h), menu.styles.privacyButton) &&
        menu.fades.Settled()) {
        menu.sounds.button.Play();
        menu.engine.device.OpenUrl(menu.data.settings.privacyPolicyLink);
    }
    // Taken after the button is drawn, so the half strength applies to the title alone.
    const auto tint = menu.Tint(menu.fades.alpha / 2);
    menu.gui.Label(Rect::At({0.085 * at.h, 0.955 * at.h}), SmallPrint(menu), kCornerTitle[menu.language]);
}

// Reached only through the button, since the back key is swallowed while this notice is shown. The
// consent goes to two preferences and to the data script, and these need to stay in step.
void Accept(Menu& menu) {
    menu.Close(menu.dialogs.gdpr);
    menu.prefs.SetInt(key::kGDPRConsent, 1);
    menu.prefs.SetInt(key::kGDPRAnswered, 1);
    menu.data.SetGDPRConsent();
}

}  // namespace

void DrawPrivacyNotice(Menu& menu) {
    // Drawn before the zoom is taken, so the link keeps its place in the corner while the board
    // and the button are zoomed.
    DrawPolicyLink(menu);
    const auto zoom = menu.ZoomPanel();
    DrawMessage(menu);
    if (YesButton(menu, 0.66 * menu.layout.h, 0.1 * menu.layout.h)) Accept(menu);
}

}  // namespace menu
