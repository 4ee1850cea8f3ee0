/*
 * Draws the corner button and, until it has slid away, the column of items with any panel opened
 * from it. The slide values in the deck decide what is drawn and where, while clicks only call
 * table functions that change the deck. The column and both panels share one rotation about the
 * button, and the panels are skipped whenever the column is.
 */
#include "table_screen/drawer.h"

#include "table/controls/drawer.h"
#include "table/controls/navigation.h"
#include "table_screen/bonus_panel.h"
#include "table_screen/settings_panel.h"

namespace table_screen {
namespace {

// How far they have slid when they are no longer drawn.
constexpr float kColumnGone = 0.99f;
// Tested against the same slide value that moves the panel's sheet to the left.
constexpr float kPanelGone = 0.9f;

/// The button and the column both turn about its middle.
Rect DrawerButton(const View& view) {
    return {0.01 * view.h, 0.01 * view.h, 0.06 * view.h, 0.06 * view.h};
}

// The rotation ends with this function, so the bevel drawn afterwards over the same rectangle does
// not turn.
bool ClickDrawerButton(const View& view) {
    const Rect rect = DrawerButton(view);
    const auto turn = view.gui.Rotate(view.deck.slides.drawerButtonRot, rect.Center());
    return view.Click(rect, view.styles.panels.drawer);
}

void DrawDrawerButton(const View& view) {
    const auto fade = view.gui.Fade(view.deck.fades.alphaTop);
    if (ClickDrawerButton(view)) table::ToggleDrawer(view.deck);
    view.gui.Box(DrawerButton(view), view.styles.panels.circleBevel);
}

void DrawColumn(const View& view) {
    table::Deck& deck = view.deck;
    const double h = view.h;
    // A damp value of 0 is fully out and 1 is a tenth of the height further left.
    const double slide = -0.1 * h * deck.slides.drawerDamp;
    {
        const auto shadow = view.gui.Fade(0.3f);
        view.gui.Box({slide - 0.05 * h, 0.032 * h, h / 5, 0.777 * h}, view.styles.panels.drawerShadow);
    }
    view.gui.Box({slide - 0.05 * h, 0.082 * h, 0.1035 * h, 0.577 * h}, view.styles.panels.drawerBackground);
    // Rows are 0.077 heights apart and 0.065 high, which leaves a gap of 0.012. The row number is
    // cast to the item, so the enum's order is the order on screen.
    for (int row = 0; row < table::kDrawerItemCount; ++row) {
        const auto item = static_cast<table::DrawerItem>(row);
        const Rect rect{slide + 0.01 * h, (0.105 + 0.077 * row) * h, 0.065 * h, 0.065 * h};
        // The button must come first in the test: it also does the drawing, so an item that can't
        // be chosen still appears. Such an item makes no sound here.
        if (view.gui.Button(rect, view.styles.panels.DrawerItem(item)) && table::CanChoose(deck, item)) {
            deck.sounds.buttonSound.Play();
            table::Choose(deck, item);
        }
    }
}

}  // namespace

void DrawDrawer(const View& view) {
    const table::Slides& slides = view.deck.slides;
    DrawDrawerButton(view);
    if (slides.drawerDamp >= kColumnGone) return;
    // The angle is 90 degrees at a button rotation of 0 and reaches 0 at -180. It is held to the
    // end of the function, so the panels below turn with the column.
    const auto swing = view.gui.Rotate(slides.drawerButtonRot / 2 + 90, DrawerButton(view).Center());
    DrawColumn(view);
    if (slides.bonusLerp < kPanelGone) DrawBonusPanel(view);
    if (slides.settingsLerp < kPanelGone) DrawSettingsPanel(view);
}

}  // namespace table_screen
