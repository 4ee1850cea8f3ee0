/*
 * Draws and steps a row of pages that teach the game: one for each entry in kRules, then a
 * glossary as the last page. The step function reads the touches, picks the target page and slides
 * the shared pager menu.howTo. The draw function asks the same pager how far each page is from
 * view and paints the ones that show, with dots to mark the place in the row. The glossary also
 * scrolls through menu.scroll, so its gestures are judged more strictly.
 */
#include "menu/screens/glossary.h"
#include "menu/screens/screens.h"
#include "menu/widgets.h"

namespace menu {
namespace {

constexpr Localized kTitle{"Nasıl Oynanır?", "How To Play", "Cómo Jugar", "Como Jogar",
                           "Façon De Jouer", "Инструкции",  "说明",       "説明書"};

// The order here is the order of the pages. A rule's index also picks its picture in
// menu.styles.howToSteps and, plus one, is the number printed before the text, so a rule that is
// added or moved needs the same change among the pictures.
constexpr LocalizedOrTurkish kRules[] = {
    {"Yirmibirde amaç, 21'i geçmeden 21'e en yakın toplama ulaşmaktır.",
     "In blackjack, the goal is to reach the closest value to 21, without going over 21.",
     "En el blackjack, el objetivo es acercarte lo más posible a 21 sin pasarte.",
     "No blackjack, o objetivo é chegar o mais perto possível de 21, sem o ultrapassar.",
     "Au blackjack, le but est de s'approcher le plus possible de 21, sans le dépasser.",
     "Цель блэкджека — набрать сумму, как можно более близкую к 21, но не больше.",
     "二十一点的目标，是让点数尽量接近21点，但不能超过。",
     "ブラックジャックの目的は、21を超えずに、できるだけ21に近づけることです。"},
    {"El sonunda kasanın toplamı 21'e seninkinden yakınsa ya da senin toplamın 21'i geçtiyse kasa kazanır.",
     "At the end of the round, if dealer’s hand total is closer to 21 than you, or if your hand total is over 21, dealer wins.",
     "Al final de la ronda, el croupier gana si está más cerca de 21 que tú o si te has pasado de 21.",
     "No fim da ronda, o crupiê ganha se estiver mais perto de 21 ou se a sua mão passar de 21.",
     "À la fin de la manche, le croupier gagne s'il est plus près de 21 que vous ou si vous dépassez 21.",
     "Если в конце раздачи дилер ближе к 21, чем вы, или у вас больше 21, побеждает дилер.",
     "一局结束时，如果庄家比您更接近21点，或者您超过了21点，则庄家获胜。",
     "ラウンド終了時にディーラーのほうが21に近い場合や、自分が21を超えた場合は、ディーラーの勝ちです。"},
    {"Toplamın kasanınkiyle aynıysa el berabere biter.",
     "If your hand total has the same value with the dealer, hand results in a tie.",
     "Si sumas lo mismo que el croupier, la mano termina en empate.",
     "Se o seu total for igual ao do crupiê, a mão termina empatada.",
     "Si votre total est égal à celui du croupier, il y a égalité.",
     "Если у вас с дилером поровну очков, раздача заканчивается вничью.",
     "如果您和庄家的点数相同，则为平局。", "合計がディーラーと同じなら、引き分けです。"},
    {"As hem 1 hem de 11 sayılabilir.", "Ace can count both as 1 and 11.", "El as puede valer 1 u 11.",
     "O ás pode valer 1 ou 11.", "L'as peut valoir 1 ou 11.", "Туз может считаться и за 1, и за 11.",
     "A既可以算作1点，也可以算作11点。", "エースは1としても11としても数えられます。"},
};
constexpr int kGlossaryPage = std::size(kRules);

// Shares of the height.
constexpr double kPageTop = 0.275;
constexpr double kPageWidth = 0.67 / 1.5;
/// On the glossary, a drag that is steeper than this many heights a second only scrolls.
constexpr double kScrollingSpeed = 0.5;

void DrawPageDots(Menu& menu) {
    const Layout& at = menu.layout;
    // The 2 is the middle of pages 0 to 4: page 0 lands 0.06 of the height left of the centre and
    // page 4 as far to the right. With another number of pages the 2 has to change, or the row
    // sits off centre.
    const auto dot = [&](double page, double side, float alpha) {
        const auto tint = menu.Tint(alpha);
        menu.gui.Box(
            Rect::Around({at.mid + 0.03 * (page - 2) * at.h, 0.945 * at.h}, {side * at.h, side * at.h}),
            menu.styles.whiteDot);
    };
    for (int page = 0; page <= kGlossaryPage; ++page) dot(page, 0.01, menu.fades.alpha / 2);
    dot(menu.howTo.position, 0.014, menu.fades.alpha);
}

void DrawRulePage(Menu& menu, int page, const Rect& picture) {
    const Layout& at = menu.layout;
    const double textTop = picture.Bottom() + 0.015 * at.h;
    const double textHeight = 0.145 * at.h;
    const double numberWidth = 0.066 * at.h;
    menu.gui.Box(picture, menu.styles.howToSteps[page]);
    menu.gui.Label({picture.x, textTop, numberWidth, textHeight},
                   menu.styles.Caption().Sized(at.HeightOver(20)).Aligned(Anchor::MiddleLeft),
                   std::to_string(page + 1) + ")");
    // The second rule is the longest, so it is set smaller, at a 40th of the height instead of a
    // 35th, to fit the same box.
    menu.gui.Label(
        {picture.x + numberWidth, textTop, picture.width - numberWidth, textHeight},
        menu.styles.InsuranceBox().Sized(at.HeightOver(page == 1 ? 40 : 35)).Aligned(Anchor::MiddleLeft),
        kRules[page][menu.language]);
}

void DrawPage(Menu& menu, int page) {
    const Layout& at = menu.layout;
    const Vec2 slide{menu.howTo.Offset(page) * at.w, 0};
    if (page < kGlossaryPage) {
        const double side = at.AtMostScreen(kPageWidth * at.h);
        DrawRulePage(menu, page, at.Centered(kPageTop * at.h, side, side).Moved(slide));
        return;
    }
    // The glossary box runs from 0.265 to 0.895 of the height, which keeps it clear of the dots at
    // 0.945.
    DrawScrollingText(
        menu, at.Centered((kPageTop - 0.01) * at.h, at.AtMostScreen(0.49 * at.h), 0.63 * at.h).Moved(slide),
        menu.styles.EarnChipLabel().Sized(at.HeightOver(42)).Aligned(Anchor::UpperLeft),
        GlossaryText(menu.language, at.HeightOver(42)));
}

}  // namespace

void DrawHowToPlay(Menu& menu) {
    DrawTitle(menu, kTitle[menu.language], 0.4);
    DrawPageDots(menu);
    for (int page = 0; page <= kGlossaryPage; ++page) {
        // At rest only the current page is built; during a slide its neighbour is drawn beside it.
        if (std::abs(menu.howTo.Offset(page)) < 0.99f) DrawPage(menu, page);
    }
    DrawBackButton(menu, Guard::UntilSettled);
}

void StepHowToPlay(Menu& menu, float dt) {
    const platform::Input& input = menu.engine.input;
    Pager& pager = menu.howTo;
    const bool onGlossary = pager.target == kGlossaryPage;
    const auto& touch = input.FirstTouch();
    const bool scrolling =
        onGlossary && touch && std::abs(touch->Velocity().y) >= kScrollingSpeed * menu.layout.h;
    // On the glossary a flick must be twice as fast to turn the page, since a slanted scroll moves
    // sideways too. A fast vertical drag cancels the flick altogether, but a tap at the edge still
    // turns the page.
    const int flick =
        pager.gestures.FlickOnPage(input, menu.layout, onGlossary ? 2 * kPageFlickSpeed : kPageFlickSpeed);
    pager.Turn((scrolling ? 0 : flick) + pager.gestures.EdgeTap(input, menu.layout));
    pager.Slide(dt);
    menu.scroll.Update(input, dt);
    // Comes after Update, so drags on a rule page leave no trace and the glossary opens from the
    // default scroll state.
    if (!onGlossary) menu.scroll = {};
}

}  // namespace menu
