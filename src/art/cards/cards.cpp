/*
 * Turns designs and backs into named catalogue pictures. Faces and backs share one finishing step,
 * which adds the shadow, the rounded cut and the thin edge around whatever the given painter
 * paints. A thumbnail paints finished cards by name, so the names it asks for must match those the
 * pictures were added under. The painters for faces and thumbnails hold references to the designs,
 * which must therefore outlive them.
 */
#include <string>

#include "art/cards/backs.h"
#include "art/cards/design.h"
#include "art/catalogue.h"
#include "art/thumbnail.h"

namespace art {
namespace {

using namespace cards;

constexpr Size kPictureSize{134, 192};

std::string FaceName(const Design& design, Card card) {
    constexpr std::array<const char*, kKing> kRanks{"ace", "2", "3",  "4",    "5",     "6",   "7",
                                                    "8",   "9", "10", "jack", "queen", "king"};
    // Both tables are read by position: `{kQueen, Suit::kHearts}` takes entry 12 - 1 = 11 and ends
    // in `queen_hearts`.
    constexpr BySuit<const char*> kSuitNames{"clubs", "diamonds", "hearts", "spades"};
    return std::string(design.folder) + '/' + kRanks[card.rank - kAce] + '_' + kSuitNames[card.suit];
}

/// Rings that grow fainter outwards cost far less than a blur.
void DrawShadow(cairo_t* cr) {
    for (const double reach : {2.6, 1.7, 0.8}) {
        Box ring = kSheet.Inset(-reach);
        ring.y += 0.4;
        RoundedBox(cr, ring, kCornerRadius + reach);
        Fill(cr, kBlack.Faded(0.17 - reach * 0.04));
    }
}

/// Cuts a card out of what `print` paints, and lays it on its shadow.
Painter CardPainter(Painter print) {
    return [print = std::move(print)](cairo_t* cr) {
        // The picture leaves 3 units round the sheet. At the bottom the shadow uses them up: 93 +
        // 2.6 + 0.4 = 96, half of 192.
        const Saved saved(cr, {kPictureSize.width / 2, kPictureSize.height / 2});
        DrawShadow(cr);
        // A group keeps the square print off the shadow until the rounded box cuts it.
        cairo_push_group(cr);
        print(cr);
        cairo_pop_group_to_source(cr);
        RoundedBox(cr, kSheet, kCornerRadius);
        cairo_fill(cr);
        // Inset by half its width, the line stays within the sheet's edge.
        RoundedBox(cr, kSheet.Inset(0.25), kCornerRadius);
        Stroke(cr, kBlack.Faded(0.22), 0.5);
    };
}

void AddFaces(Catalogue& catalogue, const Design& design) {
    for (const Suit suit : kSuits) {
        for (int rank = kAce; rank <= kKing; ++rank) {
            const Card card{rank, suit};
            // `card` is copied because it ends with the loop pass.
            catalogue.Add(FaceName(design, card), kPictureSize,
                          CardPainter([&design, card](cairo_t* cr) { DrawFace(cr, design, card); }));
        }
    }
}

/// Its fine patterns stay sharper if it is turned only after it is painted.
void LayCard(cairo_t* cr, const std::string& name, Point center, double degrees) {
    constexpr Box kCard{-kPictureSize.width / 2, -kPictureSize.height / 2, kPictureSize.width,
                        kPictureSize.height};
    const Saved saved(cr, center, degrees, 1.08);
    PaintUpright(cr, kCard, [&](cairo_t* pen) { DrawPicture(pen, name, kCard); });
}

/// The back and a blackjack, fanned on cloth.
void DrawThumbnail(cairo_t* cr, const Design& design) {
    ThumbnailCloth(cr, design.cloth);
    LayCard(cr, design.back, {101, 136}, -11);
    LayCard(cr, FaceName(design, {kAce, Suit::kSpades}), {152, 145}, -1);
    LayCard(cr, FaceName(design, {kKing, Suit::kHearts}), {200, 166}, 10);
}

}  // namespace

void AddCards(Catalogue& catalogue) {
    for (const Design& design : Designs()) {
        AddFaces(catalogue, design);
        AddThumbnail(catalogue, std::string(design.thumbnail) + "Cards",
                     [&design](cairo_t* cr) { DrawThumbnail(cr, design); });
    }
    for (const Back& back : Backs()) catalogue.Add(back.name, kPictureSize, CardPainter(back.draw));
}

}  // namespace art
