#pragma once

#include "menu/state/fades.h"
#include "platform/maths.h"

namespace menu {

struct Dialog {
    float fadeRate = 2;
    bool open = false;
    float alpha = 0;

    void Close() { *this = {fadeRate}; }
};

/// Which dialogs are pending, in the order in which they are shown. The two notices fade with the screen.
struct Dialogs {
    Dialog gdpr;  ///< The privacy notice.
    Dialog varnel;
    Dialog pellora;
    Dialog dailyBonus;
    Dialog rate;
    Dialog earnedBonus{.fadeRate = 3};
    Dialog disclaimer2;  ///< The fairness note.
    Dialog quit{.fadeRate = 3};
    Dialog signIn{.fadeRate = 3};

    bool DailyBonusCovered() const { return gdpr.open || varnel.open || pellora.open; }
    bool EarnedBonusCovered() const { return DailyBonusCovered() || dailyBonus.open; }

    /// Eases in the first that is open. Under the quit dialog the screen's own fade is held at 0, so that the
    /// screen fades in anew if the player stays.
    void Update(Fades& fades, float dt) {
        if (quit.open) fades.alpha = 0;
        for (Dialog* dialog : {&varnel, &pellora, &dailyBonus, &rate, &earnedBonus, &quit, &signIn}) {
            if (!dialog->open) continue;
            platform::Ease(dialog->alpha, kFadeTarget, dialog->fadeRate, dt);
            return;
        }
    }
};

}  // namespace menu
