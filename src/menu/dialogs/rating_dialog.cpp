/*
 * Asks the player to rate the game, in one step or several depending on the language. English goes
 * from the stars to a written review or a store question, and `menu.rating.userRating` alone says
 * which step is drawn: 0 is the stars, 1 to 4 the review, 5 the store. Other languages get a
 * single yes-or-no question. Each way out passes through `Finish`, which stores that the offer is
 * over.
 */
#include "menu/dialogs/dialogs.h"
#include "menu/widgets.h"

namespace menu {
namespace {

constexpr std::string_view kRatingEvent = "Rating Event";
constexpr int kStars = 5;

/// English has the three steps below instead.
constexpr LocalizedOrTurkish kQuestion{
    "Oyunu sevdiysen <b>oy vererek</b> destek olabilir misin? : )",
    "",
    "Si te gusta el juego, ¿puedes ayudarme <b>votando?</b> : )",
    "Se gosta do jogo, pode me ajudar <b>votando?</b> : )",
    "Si vous aimez le jeu, pouvez-vous m'aider <b>en votant?</b> : )",
    "Если вам нравится игра, не хотите ли вы помочь мне оценив её? : )",
    "如果您喜欢这个游戏，您可以通过投票来帮助我们吗？ ：）",
    "このゲームを気に入ってくれたなら、投票して私を支援していただけますか？",
};
// The English entry matters even though its question above is empty, because the boards of the
// three steps use it.
constexpr PerLanguage<double> kTextSize{0.03, 0.03, 0.029, 0.03, 0.027, 0.025, 0.03, 0.026};

/// However it ends, the player is never asked again.
void Finish(Menu& menu) {
    // Both keys have to change together, one cleared and one set. A new way out of the dialog
    // should call this function and not close the dialog directly.
    menu.prefs.SetInt(key::kCanOfferRate, 0);
    menu.prefs.SetInt(key::kDontRate, 1);
    menu.Close(menu.dialogs.rate);
}

void DrawPlainQuestion(Menu& menu) {
    const Layout& at = menu.layout;
    DrawBoard(menu, 3.5 * at.u, 49.8 * at.h / 240, kQuestion[menu.language], kTextSize[menu.language],
              4.6 * at.u);
    const Answer answer = AskYesOrNo(menu, 4.6 * at.u, 0.8 * at.u, 0.5 * at.u);
    if (answer == Answer::Yes) menu.engine.device.OpenUrl(menu.data.settings.blackjackLink);
    // Yes and No both end the offer; `None` keeps the question up for the next drawing.
    if (answer != Answer::None) Finish(menu);
}

/// `textBottom` is in eighths of the height.
void DrawStepBoard(Menu& menu, const std::string& text, double textBottom) {
    const Layout& at = menu.layout;
    DrawBoard(menu, 3.25 * at.u, 57 * at.h / 240, text, kTextSize[menu.language], textBottom * at.u);
}

bool CloseButton(Menu& menu) {
    const Layout& at = menu.layout;
    return menu.gui.Button(Square(at.mid + 1.7 * at.u, 3.2 * at.u, 0.4 * at.u), menu.styles.insuranceNo);
}

void SendRating(Menu& menu) {
    menu.data.SendEvent(kRatingEvent, "Rating", std::to_string(menu.rating.userRating));
}

void DrawStars(Menu& menu) {
    const Layout& at = menu.layout;
    DrawStepBoard(menu,
                  "How would you <b>rate</b> our game?" +
                      SizeTag(0.016 * at.h, "\n\nThis rating is completely <b>anonymous.</b>"),
                  4.4);
    if (CloseButton(menu)) {
        // No star has been pressed at this step, so the rating sent is 0.
        SendRating(menu);
        Finish(menu);
    }
    Dialog& dialog = menu.dialogs.rate;
    const auto tint = menu.Tint(0.3f * dialog.alpha);
    // Offsets are in 240ths of the height. Stars are 11 wide and 13 apart, so the first starts at
    // 13 - 44.5 = -31.5 and the fifth at 20.5, ending at 31.5, which centres the row. Another
    // number of stars needs another offset than 44.5.
    for (int star = 1; star <= kStars; ++star) {
        if (!menu.gui.Button(Square(at.mid + (13 * star - 44.5) * at.h / 240, 4.45 * at.u, 11 * at.h / 240),
                             menu.styles.star))
            continue;
        // Set before sending, because `SendRating` reads it from the menu. It also switches the
        // next drawing to another step. The loop runs on after a press, so the remaining stars are
        // still drawn.
        menu.rating.userRating = star;
        menu.sounds.button.Play();
        SendRating(menu);
        // Gone for a moment before the next step fades in.
        dialog.alpha = -1;
    }
}

void DrawReview(Menu& menu) {
    const Layout& at = menu.layout;
    EntryField& review = menu.rating.userReview;
    DrawStepBoard(menu, SizeTag(0.02 * at.h, "Thanks for your input!") + "\nHow can we <b>improve?</b>", 4.1);
    review.Draw(menu.engine, at.Centered(4.15 * at.u, 3 * at.u, 0.5 * at.u), menu.styles.TextField());
    // Both buttons are stored before they are tested. Joined in one condition, a press on the
    // first would skip drawing the second.
    const bool skipped = CloseButton(menu);
    const bool sent = YesButton(menu, 4.8 * at.u, 0.8 * at.u);
    if (!skipped && !sent) return;
    // The review's text is sent only if the player pressed the button and replaced the prompt;
    // otherwise the event says "SKIPPED". The thanks below depend on the button alone.
    menu.data.SendEvent(kRatingEvent, "Review", sent && !review.HoldsPrompt() ? review.Text() : "SKIPPED");
    if (sent) menu.toasts.ShowError("Thanks so much for your input!");
    Finish(menu);
}

void DrawStoreQuestion(Menu& menu) {
    const Layout& at = menu.layout;
    DrawStepBoard(
        menu,
        SizeTag(0.02 * at.h, "Thanks very much!") + "\nCould you please <b>rate</b> us on the store as well?",
        4.75);
    const Answer answer = AskYesOrNo(menu, 4.8 * at.u, 0.8 * at.u, 0.5 * at.u);
    if (answer == Answer::Yes) menu.engine.device.RequestStoreReview(menu.data.settings.blackjackLink);
    if (answer != Answer::None) Finish(menu);
}

}  // namespace

void DrawRatingDialog(Menu& menu) {
    const auto tint = menu.Tint(menu.dialogs.rate.alpha);
    const auto zoom = menu.ZoomPanel();
    if (menu.language != LanguageIndex::English) {
        DrawPlainQuestion(menu);
    } else if (menu.rating.userRating == 0) {
        DrawStars(menu);
    } else if (menu.rating.userRating < kStars) {
        DrawReview(menu);
    } else {
        DrawStoreQuestion(menu);
    }
}

void DismissRatingDialog(Menu& menu) {
    // Back on the stars sends nothing, because the rating is still 0. After three stars, back on
    // the review step sends "Rating 3".
    if (menu.rating.userRating > 0)
        menu.data.SendEvent(kRatingEvent, "Declined to Rate on Store",
                            "Rating " + std::to_string(menu.rating.userRating));
    Finish(menu);
}

}  // namespace menu
