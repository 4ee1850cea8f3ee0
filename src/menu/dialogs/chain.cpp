/*
 * An ordered table decides which open dialog counts as the shown one: the first open entry wins.
 * The queries, the drawing and the back key all look it up through the same search, so they agree
 * on the winner, and closing it lets the next open entry through.
 */
#include "menu/dialogs/dialogs.h"

namespace menu {
namespace {

struct Link {
    Dialog Dialogs::*dialog;
    void (*draw)(Menu&);
};

// The order is the priority. With `dailyBonus` and `quit` both open, the bonus is drawn and the
// question waits until the bonus closes.
constexpr Link kChain[] = {
    {&Dialogs::gdpr, DrawPrivacyNotice},       {&Dialogs::varnel, DrawVarnelScreen},
    {&Dialogs::pellora, DrawPelloraScreen},    {&Dialogs::dailyBonus, DrawDailyBonusDialog},
    {&Dialogs::rate, DrawRatingDialog},        {&Dialogs::earnedBonus, DrawEarnedBonusDialog},
    {&Dialogs::disclaimer2, DrawFairnessNote}, {&Dialogs::quit, DrawQuitDialog},
    {&Dialogs::signIn, DrawSignInInvitation},
};

const Link* FirstOpen(const Dialogs& dialogs) {
    for (const Link& link : kChain) {
        if ((dialogs.*link.dialog).open) return &link;
    }
    return nullptr;
}

}  // namespace

const Dialog* ShownDialog(const Dialogs& dialogs) {
    const Link* link = FirstOpen(dialogs);
    return link ? &(dialogs.*link->dialog) : nullptr;
}

bool AnyDialogOpen(const Dialogs& dialogs) {
    return ShownDialog(dialogs) != nullptr;
}

bool DrawDialog(Menu& menu) {
    const Link* link = FirstOpen(menu.dialogs);
    if (link) link->draw(menu);
    return link != nullptr;
}

bool DismissDialog(Menu& menu) {
    const Link* link = FirstOpen(menu.dialogs);
    // False hands the key on to the caller, so pressing back does not close the quit question
    // here.
    if (!link || link->dialog == &Dialogs::quit) return false;
    // The notice can only be accepted.
    if (link->dialog == &Dialogs::gdpr) return true;
    // The key answers the fairness note first, even while a dialog before it in the chain hides it.
    if (menu.dialogs.disclaimer2.open) {
        CloseFairnessNote(menu);
        return true;
    }

    if (link->dialog == &Dialogs::rate) {
        DismissRatingDialog(menu);
    } else if (link->dialog == &Dialogs::signIn) {
        // Back counts as a no, so the refusal is stored just as if the button had been pressed.
        AnswerSignInInvitation(menu, false);
    } else {
        menu.Close(menu.dialogs.*link->dialog);
    }
    return true;
}

}  // namespace menu
