/*
 * Draws layers that cover the whole screen or run along its edges: the dark curtain, the flash at
 * 21, the swipe's bar, and two buttons for trying out languages. The plain areas are one white
 * style coloured by a tint, which must be held while the box is drawn. Apart from the language
 * buttons, everything here only reads the deck.
 */
#include "table_screen/overlays.h"

#include "services/edge_glow.h"
#include "table/controls/swipe.h"

namespace table_screen {
namespace {

/// A swipe that is long enough to go all in fills the width.
void DrawSwipeBar(const View& view, float length, Color color) {
    const auto tint = view.gui.Tint(SetAlpha(color, view.deck.fades.alphaSwipeBar));
    // A leftward swipe has a negative length, so the box starts at the right edge and its negative
    // width extends it leftwards. If kAllInSwipeLength were 0.5, a swipe of 200 on a screen 400
    // wide would fill it. Half of the bar's height lies below the screen.
    view.gui.Box({length > 0 ? 0 : view.w, 0.99 * view.h, length / table::kAllInSwipeLength, 0.02 * view.h},
                 view.styles.white);
}

}  // namespace

void DrawCurtain(const View& view) {
    const auto tint = view.gui.Tint(SetAlpha(platform::kBlack, view.deck.fades.alphaBlack));
    view.gui.Box({0, 0, view.w, view.h}, view.styles.white);
}

void DrawLanguageButtons(const View& view) {
    table::Deck& deck = view.deck;
    if (!deck.data.settings.languageTesting) return;
    const double side = 0.03 * view.h;
    if (view.Click({0.07 * view.h, 0, side, side}, view.styles.button)) deck.data.StoreNextLanguage();
    if (view.Click({0.1 * view.h, 0, side, side}, view.styles.button)) {
        deck.language = deck.data.UseLanguageAfter(deck.language);
    }
}

void DrawEdgeGlow(const View& view) {
    if (view.deck.round.player.RawTotal() != table::kTwentyOne) return;
    const auto tint = view.gui.Tint(view.deck.fades.colorWhiteGradient);
    services::DrawEdgeGlow(view.gui, view.styles.whiteGradient, {view.w, view.h}, view.w / 20);
}

void DrawSwipeMeter(const View& view) {
    const table::Deck& deck = view.deck;
    if (deck.fades.alphaSwipeBar <= 0.01f) return;
    const bool hasCash = deck.bankroll.cash > 0;
    // While the finger is down the bar is white and follows it, but only for a swipe along the
    // rack; any other swipe draws nothing.
    if (deck.gestures.swipe.active && hasCash) {
        if (table::SwipesAlongRack(deck))
            DrawSwipeBar(view, deck.gestures.swipe.DifferenceX(), platform::kWhite);
        return;
    }
    const float length = deck.gestures.swipeDifferenceX;
    // After the swipe, the stored length is judged: green if it was enough to go all in, red if
    // not. With no cash left it is green whatever the length.
    const bool enough = !hasCash || std::abs(length) > table::kAllInSwipeLength * static_cast<float>(view.w);
    DrawSwipeBar(view, length, enough ? Color{0, 1, 0} : Color{1, 0, 0});
}

}  // namespace table_screen
