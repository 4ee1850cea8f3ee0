/*
 * Paints square lacquered tiles and adds the menu's set of them as buttons. A table gives each
 * tile its name, side, colour and emblem, and InSquare scales the common drawing to that side, so
 * a 180 tile is the same picture at 1.8. PaintTile does the layering and also takes emblems from
 * outside the table.
 */
#include "art/menu/tile.h"

#include "art/menu/emblems.h"
#include "art/menu/families.h"
#include "art/menu/fittings.h"

namespace art::menu {
namespace {

struct Tile {
    const char* name;
    double side;
    Ink lacquer;
    void (*emblem)(cairo_t*);
};

constexpr Tile kTiles[] = {
    {"Menu/count", 96, kSapphire, emblem::CountedCards},
    {"Menu/shop", 96, kRuby, emblem::ShoppingBag},
    {"Menu/awards", 96, kAmethyst, emblem::Trophy},
    {"Menu/statsButton", 180, kSapphire, emblem::BarChart},
    {"Menu/highscore", 180, kRuby, emblem::Podium},
    {"Menu/achievement", 180, kAmethyst, emblem::Medal},
    {"Menu/gameServicesLogin", 96, kTurquoise, emblem::Gamepad},
    {"Menu/sponsor", 137, kRuby, emblem::Film},
    {"Menu/offerButton", 180, kAmethyst, emblem::ChipPiles},
    {"Menu/downloadButton", 137, kTurquoise, emblem::Download},
    {"Menu/facebookButton", 108, kSapphire, emblem::Friends},
    {"Menu/twitterButton", 108, kTurquoise, emblem::Chat},
    {"Menu/promoButton", 108, kRuby, emblem::Ticket},
    {"Menu/rug", 180, kRuby, emblem::CardTable},
    {"Menu/deck", 180, kSapphire, emblem::CardFan},
};

void Outline(cairo_t* cr) {
    // The box is centred on y = -1, with 4 free above and 6 below, where the shadow falls.
    RoundedBox(cr, {-45, -46, 90, 90}, 18);
}

void PaintLacquer(cairo_t* cr, Ink lacquer) {
    const Saved saved(cr);
    Outline(cr);
    // The clip keeps the wedges, sheen and edge shade inside the rounded corners, and ends with
    // `saved`, before PaintTile draws the frame.
    cairo_clip(cr);
    SetRadial(cr, {0, -12}, 70,
              {{0, lacquer.Lighter(0.06)}, {0.5, lacquer.Darker(0.3)}, {1, lacquer.Darker(0.75)}});
    cairo_paint(cr);
    Wedges(cr, {0, -1}, 70, 16);
    Fill(cr, kBlack.Faded(0.1));
    Path(cr, "M-46-46H46V-22C14-26-22-16-46 2Z");
    Fill(cr, kWhite.Faded(0.07));
    Outline(cr);
    // Half of this stroke is clipped away, which leaves a shade 3.5 wide along the inner edge.
    Stroke(cr, kBlack.Faded(0.35), 7);
}

}  // namespace

void PaintTile(cairo_t* cr, Ink lacquer, const Painter& emblem) {
    SoftShadow(cr, 3, 3.5, Outline);
    PaintLacquer(cr, lacquer);
    Outline(cr);
    Wire(cr, 3.8);
    const Saved raised(cr, {0, -1});
    emblem(cr);
}

void AddTiles(Catalogue& catalogue) {
    for (const Tile& tile : kTiles) {
        // The painter may hold `tile` by reference because kTiles lasts as long as the program.
        AddButton(catalogue, tile.name, {tile.side, tile.side},
                  InSquare(tile.side, [&tile](cairo_t* cr) { PaintTile(cr, tile.lacquer, tile.emblem); }));
    }
}

}  // namespace art::menu
