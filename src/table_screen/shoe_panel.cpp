/*
 * Draws the read-out at the right edge of the screen, and the invisible button over the shoe that
 * slides it in and out. DrawShoePanel picks one of three read-outs from the timers and the state
 * of the shoe. Their plates and figures are placed through Part, so they slide together, and the
 * picture of the cards goes on top of whichever was drawn.
 */
#include "table_screen/shoe_panel.h"

#include "table/controls/navigation.h"

namespace table_screen {
namespace {

constexpr Localized kDecks{"Deste",     "Deck(s)", "Baraja(s)", "Baralho(s)",
                           "Paquet(s)", "Колод",   "板面计数",  "デッキ数"};

/// For this many seconds after a shuffle has ended, cards are told and not decks.
constexpr float kFreshShoe = 3;

/// A part of the panel, in screen heights: `fromRight` is where it begins when the panel is out.
Rect Part(const View& view, double fromRight, double top, double width, double height) {
    // An offset of 0 is fully out, and 1 is 0.2 further right. At 0.5 the plate begins 0.13 - 0.1
    // = 0.03 inside the screen's edge.
    const double slide = 0.2 * view.deck.slides.cardLeftOffset;
    return {view.w + (slide - fromRight) * view.h, top * view.h, width * view.h, height * view.h};
}

void DrawPlate(const View& view, double height) {
    view.gui.Box(Part(view, 0.13, 0.3, 0.2, height), view.styles.topLabel);
}

void DrawFigure(const View& view, double top, double size, std::string_view text) {
    view.gui.Label(Part(view, 0.07, top, 0.066, 0.04), view.styles.label.Sized(size * view.h).Fitted(), text);
}

void DrawDecksLeft(const View& view) {
    // The cast keeps the fraction for the rounding: 140 cards, at 52 to a deck, are 2.69 and told
    // as 3, where whole division would give 2.
    const double decks = static_cast<double>(view.deck.shoe.CardsLeft()) / services::kCardsInDeck;
    DrawPlate(view, 0.06);
    DrawFigure(view, 0.3, 0.025, std::to_string(platform::RoundToInt(decks)));
    DrawFigure(view, 0.32, 0.0125, view(kDecks));
}

void DrawCardsLeftAndCount(const View& view) {
    const table::Shoe& shoe = view.deck.shoe;
    DrawPlate(view, 0.11);
    DrawFigure(view, 0.308, 0.027, std::to_string(shoe.CardsLeft()));
    DrawFigure(view, 0.358, 0.027, std::to_string(shoe.runningCount));
    view.gui.Box(Part(view, 0.112, 0.358, 0.04, 0.04), view.styles.hiLo);
}

void DrawShuffleCount(const View& view) {
    DrawPlate(view, 0.06);
    DrawFigure(view, 0.308, 0.031, std::to_string(platform::RoundToInt(view.deck.shoePanel.cardsLeftView)));
}

}  // namespace

void DrawShoePanel(const View& view) {
    table::Deck& deck = view.deck;
    const Rect shoe{view.centerX + 0.135 * view.h, 0.1 * view.h, 0.25 * view.h, 0.25 * view.h};
    // Must stay ahead of the return below, or a tap could not bring back a panel that is away.
    if (view.Click(shoe, view.styles.label)) table::ToggleShoePanel(deck);
    if (deck.slides.cardLeftOffset >= 0.9f) return;

    const table::ShoePanel& panel = deck.shoePanel;
    const auto fade = view.gui.Fade(deck.fades.alphaTop);
    // At -2 seconds the cards are told even while deckLeftTimer runs; at -4 the decks are. From 0
    // upwards the shuffle count shows, unless shoe.next has left 0.
    if (panel.deckLeftTimer > 0 && panel.shufflingSecs < -kFreshShoe) {
        DrawDecksLeft(view);
    } else if (panel.shufflingSecs < 0 || deck.shoe.next != 0) {
        DrawCardsLeftAndCount(view);
    } else {
        DrawShuffleCount(view);
    }
    view.gui.Box(Part(view, 0.115, 0.308, 0.04, 0.04), view.styles.cards);
}

}  // namespace table_screen
