#pragma once

#include <gtest/gtest.h>

#include "support/table_rig.h"

namespace test {

namespace key = services::key;
namespace scene = services::scene;

/// A player at a table of the wood family, who lets each panel come to rest before touching it.
class PanelRig : public TableRig {
public:
    void StoreLevel(int level) {
        Store(key::kLevel, level);
        Store(key::kHighestLevel, level);
    }

    void Click(std::string_view picture, int index = 0) {
        TapButton(picture, index);
        Wait(1);
    }

    void OpenFromDrawer(std::string_view button) {
        Click("drawer");
        Click(button);
    }

    void GoBack() {
        Press(platform::Key::Back);
        Wait(2);
    }

    void Leave() {
        GoBack();
        TapButton("yesColor");
        WaitForScene(scene::kMainMenu);
    }

    void ComeBack() {
        Wait(2);
        TapButton("Menu/play");
        WaitForScene(scene::kTable);
    }

    /// Plays a round of 100 that is decided by standing on the first two cards.
    void StandOn(std::string_view ranks) {
        Deal(ranks);
        Play("STAND");
        WaitForOutcome();
        WaitForBetting();
    }
};

}  // namespace test
