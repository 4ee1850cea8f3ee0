/*
 * Draws the note about fair dealing in one of two arrangements and records that it was closed.
 * Turkish and English get a text heading between laurels, while the other languages get the logo
 * and a taller text box. The button and the back key both end in `CloseFairnessNote`, so the
 * preference is written either way.
 */
#include "menu/dialogs/dialogs.h"
#include "menu/widgets.h"

namespace menu {
namespace {

// The first two texts, Turkish and English, have no greeting and stand under the heading. The
// other six open with a greeting of their own and stand under the logo. A language moved from one
// arrangement to the other needs its text changed to match.
constexpr Localized kBody{
    "Bu oyunda kartları <b>rastgele ve adil</b> dağıtıyoruz. Oyunlarımızın <b>kaynak kodu</b> örneğini dilediğin zaman inceleyebilirsin.\n\n"
    "Aklına takılan bir şey olursa lütfen bize ulaş.\n\n<b>Bizim için değerlisin.</b>",
    "We deal the cards <b>randomly & fairly</b> in this game. You are always welcome to examine the <b>source code</b> sample of our games.\n\n"
    "Please contact us if you have any doubts.\n\n<b>We value you.</b>",
    "¡Hola! Muchas gracias por descargar nuestro juego.\n\n"
    "Aquí las cartas se reparten de forma <b>totalmente justa</b>. Las buenas y las malas rachas son parte del blackjack, pero si alguna vez tienes dudas, escríbenos y te enviaremos con gusto la parte del <b>código fuente</b> que reparte las cartas.\n\n<b>¡Mucha suerte!</b>",
    "Olá! Muito obrigado por ter descarregado o nosso jogo.\n\n"
    "Aqui as cartas são dadas de forma <b>totalmente justa</b>. As marés de sorte e de azar fazem parte do blackjack, mas se alguma vez tiver dúvidas, escreva-nos e teremos todo o gosto em enviar-lhe a parte do <b>código-fonte</b> que dá as cartas.\n\n<b>Boa sorte!</b>",
    "Bonjour\u00a0! Merci beaucoup d'avoir téléchargé notre jeu.\n\n"
    "Ici, les cartes sont distribuées de façon <b>parfaitement équitable</b>. Les bonnes et les mauvaises passes font partie du blackjack, mais au moindre doute, écrivez-nous\u00a0: nous vous enverrons volontiers la partie du <b>code source</b> qui distribue les cartes.\n\n<b>Bonne chance\u00a0!</b>",
    "Здравствуйте! Большое спасибо, что скачали нашу игру.\n\n"
    "Карты здесь раздаются <b>совершенно честно</b>. Полосы удач и неудач — часть блэкджека, но если у вас появятся сомнения, напишите нам, и мы с радостью пришлём ту часть <b>исходного кода</b>, которая отвечает за раздачу.\n\n<b>Удачи за столом!</b>",
    "您好！非常感谢您下载我们的游戏。\n\n"
    "本游戏的发牌<b>完全公平</b>。手气有好有坏，这本就是二十一点的一部分。如果您有任何疑问，欢迎联系我们，我们很乐意提供发牌部分的<b>源代码</b>。\n\n<b>祝您好运！</b>",
    "こんにちは！ダウンロードしていただき、ありがとうございます。\n\n"
    "このゲームでは、カードを<b>完全に公平に</b>配っています。ツキの波もブラックジャックの醍醐味ですが、気になる点があればご連絡ください。カードを配る部分の<b>ソースコード</b>を喜んでお送りします。\n\n<b>幸運を祈ります！</b>",
};

// Sizes are divisors of the height, so a larger number means smaller text: on a screen 720 pixels
// high, 19 gives 37 pixels and 40 gives 18. The fallback is in English, which is enough because
// the heading is drawn for Turkish and English only.
std::string Heading(const Menu& menu) {
    const auto sized = [&](int divisor, std::string_view text) {
        return SizeTag(menu.layout.HeightOver(divisor), text);
    };
    if (menu.language == LanguageIndex::Turkish)
        return sized(19, "<b>DÜRÜSTLÜK</b>") + "\n" + sized(30, "Hakkında");
    return sized(40, "A Word About") + sized(18, "\n<b>FAIRNESS</b>") + "\n" +
           sized(40, "from <b>KORVEX</b>GAMES");
}

void DrawHeadingInLaurels(Menu& menu) {
    const Layout& at = menu.layout;
    // With `side` at 1 the box starts 1.7 units left of the middle and runs 0.45 to the right.
    // With -1 it starts 1.7 units right of the middle, and its negative width brings it back by
    // 0.45. Both wreaths thus lie between 1.25 and 1.7 units from the middle.
    for (const int side : {1, -1}) {
        menu.gui.Box({at.mid - side * 1.7 * at.u, 2.3 * at.u, side * 0.45 * at.u, 0.9 * at.u},
                     menu.styles.laurelWreath);
    }
    menu.gui.Label(at.Centered(2.75 * at.u, 2.45 * at.u),
                   menu.styles.EarnChipLabel().Sized(at.HeightOver(42)).Fitted(), Heading(menu));
}

}  // namespace

void DrawFairnessNote(Menu& menu) {
    const Layout& at = menu.layout;
    const auto zoom = menu.ZoomPanel();
    const Style body =
        menu.styles.InsuranceBox().Sized(at.HeightOver(menu.language == LanguageIndex::Chinese ? 35 : 42));
    const bool formal = menu.language == LanguageIndex::Turkish || menu.language == LanguageIndex::English;
    if (formal) {
        DrawHeadingInLaurels(menu);
        menu.gui.Label(at.Centered(3.4 * at.u, 0.46 * at.h, 2.5 * at.u), body, kBody[menu.language]);
    } else {
        menu.gui.Box(at.Centered(1.75 * at.u, 3.6 * at.u, 1.8 * at.u), menu.styles.korvexGamesLogo);
        menu.gui.Label(at.Centered(3.3 * at.u, 0.44 * at.h, 3.5 * at.u), body, kBody[menu.language]);
    }
    // The button's place follows the end of the text box: 3.4 + 2.5 gives 5.9 units, so it stands
    // at 6.1, and 3.3 + 3.5 gives 6.8, so it stands at 7. Change a box and its button together.
    if (YesButton(menu, (formal ? 6.1 : 7) * at.u, 0.76 * at.u)) CloseFairnessNote(menu);
}

void CloseFairnessNote(Menu& menu) {
    menu.prefs.SetInt(key::kDontShowDisclaimer2, 1);
    menu.Close(menu.dialogs.disclaimer2);
}

}  // namespace menu
