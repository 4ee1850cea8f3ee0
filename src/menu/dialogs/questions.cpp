/*
 * Asks two yes-or-no questions, about quitting and about signing in, on one shared board. Each
 * drawing returns an answer, which stays `None` until a button is pressed, and the caller acts on
 * it. The answer to the invitation goes through a function that the back key uses too, so a
 * refusal is stored the same way by either route.
 */
#include "menu/dialogs/dialogs.h"
#include "menu/widgets.h"

namespace menu {
namespace {

constexpr Localized kQuit{"<b>Çıkmak</b> istediğine emin misin?",
                          "Are you sure you want to <b>quit?</b>",
                          "¿Estás seguro que quieres <b>abandonar?</b>",
                          "Tem a certeza que deseja <b>sair?</b>",
                          "Êtes-vous sûr de vouloir <b>quitter?</b>",
                          "Уверенны, что хотите выйти?",
                          "确定要退出吗？",
                          "終了してもよろしいですか？"};
/// The name of the game services.
constexpr Localized kSignIn{"<b>%1</b> hesabına giriş yapmak ister misin?",
                            "Would you like to sign in to <b>%1?</b>",
                            "¿Quieres iniciar sesión en <b>%1?</b>",
                            "Quer iniciar sessão no <b>%1?</b>",
                            "Voulez-vous vous connecter à <b>%1\u00a0?</b>",
                            "Хотите войти в <b>%1?</b>",
                            "要登录<b>%1</b>吗？",
                            "<b>%1</b>にログインしますか？"};
constexpr PerLanguage<double> kTextSize{0.035, 0.035, 0.032, 0.033, 0.035, 0.035, 0.035, 0.029};

// The tint and the zoom are held in locals until the return, so they cover the board and the
// buttons alike.
Answer Ask(Menu& menu, const Dialog& dialog, std::string_view question) {
    const Layout& at = menu.layout;
    const auto tint = menu.Tint(dialog.alpha);
    const auto zoom = menu.ZoomPanel();
    DrawBoard(menu, 3.2 * at.u, 1.5 * at.u, question, kTextSize[menu.language], 4.2 * at.u);
    return AskYesOrNo(menu, 4.2 * at.u, 0.8 * at.u, 0.4 * at.u);
}

}  // namespace

void DrawQuitDialog(Menu& menu) {
    const Answer answer = Ask(menu, menu.dialogs.quit, kQuit[menu.language]);
    // No closes the question. Yes leaves it open and goes on to quit, so nothing here restores the
    // menu behind it.
    if (answer == Answer::No) menu.Close(menu.dialogs.quit);
    if (answer != Answer::Yes) return;
    menu.sounds.button.Play();
    menu.engine.device.Quit();
}

void DrawSignInInvitation(Menu& menu) {
    const Answer answer =
        Ask(menu, menu.dialogs.signIn, Fill(kSignIn[menu.language], {menu.data.settings.gameServicesName}));
    if (answer != Answer::None) AnswerSignInInvitation(menu, answer == Answer::Yes);
}

void AnswerSignInInvitation(Menu& menu, bool accepted) {
    // Both keys are written for either answer, and before any sign-in is tried. A player who
    // accepts while offline has the wish stored, though no sign-in starts here.
    menu.prefs.SetInt(key::kUserWantsGooglePlay, accepted ? 1 : 0);
    menu.prefs.SetInt(key::kTriedAuthenticating, 1);
    menu.Close(menu.dialogs.signIn);
    // `CheckOnline` stands last so that it is not run for a refusal or for a player who is already
    // signed in.
    if (accepted && !menu.engine.gameServices.IsSignedIn() && menu.CheckOnline())
        menu.data.SignIn(services::GameServicesIntent::Login);
}

}  // namespace menu
