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

/// Which dialogs are pending, in the order in which they are shown. The privacy notice and the fairness note
/// fade with the screen.
struct Dialogs {
    Dialog privacy;
    Dialog varnel;
    Dialog pellora;
    Dialog dailyBonus;
    Dialog rating;
    Dialog earnedBonus{.fadeRate = 3};
    Dialog fairness;
    Dialog quit{.fadeRate = 3};
    Dialog signIn{.fadeRate = 3};

    bool DailyBonusCovered() const { return privacy.open || varnel.open || pellora.open; }
    bool EarnedBonusCovered() const { return DailyBonusCovered() || dailyBonus.open; }

    void Update(float dt) {
        for (Dialog* dialog : {&varnel, &pellora, &dailyBonus, &rating, &earnedBonus, &quit, &signIn}) {
            if (!dialog->open) continue;
            platform::Ease(dialog->alpha, kFadeTarget, dialog->fadeRate, dt);
            return;
        }
    }
};

}  // namespace menu
