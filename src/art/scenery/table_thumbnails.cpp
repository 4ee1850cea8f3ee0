/*
 * Composes a thumbnail for each table look from finished pictures, which are fetched by name. The
 * order of drawing is the stacking: rug, felt, bet circle, then the two cards.
 */
#include "art/scenery/scenery.h"
#include "art/thumbnail.h"

namespace art {
namespace {

struct TableLook {
    const char* name;
    const char* felt;
    const char* betCircle;
    const char* rug;
    const char* cardBack;
};

constexpr TableLook kTableLooks[] = {
    {"Classic", "blackjackTable", "Labels/betCircleTransparent", "rugFancy", "cardBackRed"},
    {"Azure", "blackjackTableBlue", "Labels/betCircleSilverWreath", "rugFancy", "cardBackBlue"},
    {"Crimson", "blackjackTableRed", "Labels/betCircleGoldWreath", "rugBlue", "cardBackRed"},
    {"Onyx", "blackjackTableBlack", "Labels/betCircleBlack", "rugBlack", "cardBackBlack"},
    {"Roseate", "blackjackTablePurple", "Labels/betCircleGoldWreathRose", "rugGreen", "cardBackPurple"},
};

/// A corner of the table with the floor beside it.
void PaintTableCorner(cairo_t* cr, const TableLook& look) {
    constexpr double kTile = 100;
    constexpr double kCardScale = 0.56;
    // Four tiles suffice, three along the bottom and one above the right-hand one; the felt is
    // painted over them.
    for (const double x : {0.0, kTile, 2 * kTile}) DrawPicture(cr, look.rug, {x, 2 * kTile, kTile, kTile});
    DrawPicture(cr, look.rug, {2 * kTile, kTile, kTile, kTile});
    {
        // The turn and the scale of 0.4 end with this block, so the circle and cards are placed in
        // the thumbnail's own units. The felt becomes 768 wide.
        const Saved table(cr, {198, 222}, -24, 0.4);
        DrawPicture(cr, look.felt, {-960, -1094, 1920, 1248});
    }
    DrawPicture(cr, look.betCircle, {22, 42, 172, 172});
    DrawProp(cr, look.cardBack, {{226, 78}, -4, kCardScale});
    DrawProp(cr, "Cards/ace_spades", {{244, 92}, 12, kCardScale});
}

}  // namespace

void AddTableThumbnails(Catalogue& catalogue) {
    for (const TableLook& look : kTableLooks) {
        // The reference is to an element of the constant table and so outlasts the loop.
        AddThumbnail(catalogue, look.name, [&look](cairo_t* cr) { PaintTableCorner(cr, look); });
    }
}

}  // namespace art
