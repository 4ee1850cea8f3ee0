#include "table_screen/start_tip.h"

#include "services/tips.h"
#include "table_screen/sheet.h"

namespace table_screen {
namespace {

constexpr float kTipSeconds = 3.5f;
/// For each `ThemeId`, how far below the middle of the screen the tip clears the bet circle, in columns.
constexpr double kTipDepth[] = {0.25, 0.3, 0.25, 0.3, 0.335};

bool IsTipDue(const table::Deck& deck) {
    const table::Panels& panels = deck.panels;
    const bool justSeated =
        deck.round.player.bet == 0 && deck.statistics.roundCount == 0 && deck.round.roundTime < kTipSeconds;
    const bool tableIsBare = panels.rulesShown && panels.swipeShown && !panels.exitScreen && !panels.drawerOn;
    return justSeated && tableIsBare && deck.data.gameStartCount >= 2;
}

}  // namespace

void DrawStartTip(const View& view) {
    const table::Deck& deck = view.deck;
    if (!IsTipDue(deck)) return;
    const Sheet sheet{view};
    const Rect rect =
        sheet.Centered(0.5 + kColumn * kTipDepth[static_cast<int>(deck.theme.id)], 0.7 * kColumn);
    // About its own top, because the bet circle does not shrink on a tall screen.
    const auto zoom = view.gui.Zoom(deck.data.scaleFactor, rect.Center());
    const auto fade = view.gui.Fade(deck.fades.alphaTip);
    view.gui.Label(rect, sheet.Text(0.025).Aligned(Anchor::UpperCenter).Wrapped(),
                   "\n" + services::UncoloredTipOfTheDay(deck.prefs, deck.language));
}

}  // namespace table_screen
