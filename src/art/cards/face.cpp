/*
 * Composes a face in layers: paper first, then the field of pips, ace or court, and last the
 * indices, which the field's scale does not touch. Everything is placed about the middle of the
 * card, so half a turn yields the other end. A court figure is painted once, as an upper half, and
 * then used both ways up.
 */
#include "art/cards/design.h"

namespace art::cards {
namespace {

constexpr Point kPipSpread{24.8, 58};
constexpr double kPipSize = 28;
constexpr double kAcePipSize = 52;
constexpr double kSpadeAceSize = 76;

constexpr Box kCourtWindow{-42.5, -83, 85, 166};
/// Where the middle of the card lies in a figure's coordinates.
constexpr Point kFigureMiddle{50, 96};
/// The part of a figure that its upside-down twin leaves visible. The seam runs under the sash.
constexpr std::string_view kUpperHalf = "M-4-4H104V89L-4 104.2Z";

Pip PipOf(const Design& design, Suit suit) {
    return {design.pips[suit], suit, design.inks[suit]};
}

void DrawIndex(cairo_t* cr, const Design& design, Card card) {
    const IndexStyle& style = design.index;
    const Saved saved(cr, {kSheet.x + 2 + 9.4 * style.width, kSheet.y + 9});
    SetInk(cr, design.inks[card.suit]);
    DrawRank(cr, card.rank, style);
    const double size = 16.5 * style.width;
    // The sign's middle lies 5 below the rank plus half its own size: at width and height 1 that
    // is 20 + 5 + 8.25 = 33.25.
    const Saved below(cr, {0, 20 * style.height + 5 + size / 2}, 0, size / 100);
    FlatPip(cr, PipOf(design, card.suit));
}

void DrawPips(cairo_t* cr, const Design& design, Card card) {
    // Clubs are the broadest sign: at full size those of the nine would touch.
    const double size = card.suit == Suit::kClubs ? kPipSize * 0.9 : kPipSize;
    for (const Point place : PipPlaces(card.rank)) {
        const Point center{place.x * kPipSpread.x, place.y * kPipSpread.y};
        // Pips below the middle stand on their heads; those at y = 0 stay upright.
        const Saved saved(cr, center, place.y > 0 ? 180 : 0, size / 100);
        design.finish(cr, PipOf(design, card.suit));
    }
}

void DrawAce(cairo_t* cr, const Design& design, Suit suit) {
    const bool spade = suit == Suit::kSpades;
    {
        const Saved saved(cr, {}, 0, spade ? 1 : 0.8);
        design.aceSetting(cr, design.accent);
    }
    const double size = spade ? kSpadeAceSize : kAcePipSize;
    const Saved saved(cr, {0, spade ? -3.0 : 0.0}, 0, size / 100);
    // The last value is an ordinary pip's size over this one's: 28 / 76, about 0.37, for spades
    // and 28 / 52, about 0.54, for the rest.
    design.finish(cr, {design.pips[suit], suit, design.inks[suit], kPipSize / size});
    if (spade && design.spadeInlay) design.spadeInlay(cr, {design.pips[suit], suit, design.inlay});
}

void TraceWindow(cairo_t* cr, Window window) {
    switch (window) {
        case Window::kSquare: return RoundedBox(cr, kCourtWindow, 2);
        case Window::kRounded: return RoundedBox(cr, kCourtWindow, 11);
        case Window::kOval: return RoundedBox(cr, kCourtWindow, 18);
        case Window::kCutCorners: return Path(cr, "M-36-83H36L43-76V76L36 83H-36L-43 76V-76Z");
        case Window::kPointed:
            return Path(
                cr,
                "M0-88Q8-83 30-83Q43-83 43-68V68Q43 83 30 83Q8 83 0 88Q-8 83-30 83Q-43 83-43 68V-68Q-43-83-30-83Q-8-83 0-88Z");
    }
}

/// Goes over to a figure's coordinates. Half of the court looks the other way.
void EnterFigure(cairo_t* cr, Card card) {
    const double scale = kCourtWindow.width / 100;
    // The figure is mirrored when rank plus suit number divides by three: 12 + 0 turns, 13 + 0
    // does not. The changed transform is left for the caller to contain.
    const bool turned = (card.rank + static_cast<int>(card.suit)) % 3 == 0;
    cairo_scale(cr, turned ? -scale : scale, scale);
    cairo_translate(cr, -kFigureMiddle.x, -kFigureMiddle.y);
}

// The inner group collects the whole figure, which the slanted edge of `kUpperHalf` then cuts. At
// x = 50 that edge lies at y = 96.6, just past the middle at 96, so the two halves overlap and
// leave no gap.
Pattern PaintHalfFigure(cairo_t* cr, const Design& design, Card card) {
    const CourtStyle& court = design.court;
    cairo_push_group(cr);
    EnterFigure(cr, card);
    cairo_push_group(cr);
    if (court.backdrop) court.backdrop(cr, card);
    court.figure(Quill(cr, court.palette), card);
    if (court.foreground) court.foreground(cr, card);
    cairo_pop_group_to_source(cr);
    Path(cr, kUpperHalf);
    cairo_fill(cr);
    return Pattern(cairo_pop_group(cr));
}

void DrawCourt(cairo_t* cr, const Design& design, Card card) {
    const CourtStyle& court = design.court;
    const Pattern half = PaintHalfFigure(cr, design, card);
    // Both halves are joined in a group first, so that `blend` meets the paper once; blended one
    // by one, they would count double where they overlap.
    cairo_push_group(cr);
    BothWaysUp(cr, [&] {
        cairo_set_source(cr, half.get());
        cairo_paint(cr);
    });
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, court.blend);
    TraceWindow(cr, court.window);
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Stroke(cr, court.frame, 0.9);
    BothWaysUp(cr, [&] {
        EnterFigure(cr, card);
        // This point lands at (-29.75, -65.875) from the card's middle, or at +29.75 for a
        // mirrored figure, so the pip follows the corner that the figure keeps free.
        const Saved saved(cr, {15, 18.5}, 0, 0.21);
        design.finish(cr, PipOf(design, card.suit));
    });
}

void DrawField(cairo_t* cr, const Design& design, Card card) {
    const Saved saved(cr, {}, 0, design.fieldScale);
    if (card.IsCourt()) return DrawCourt(cr, design, card);
    if (card.rank == kAce) return DrawAce(cr, design, card.suit);
    DrawPips(cr, design, card);
}

}  // namespace

void DrawFace(cairo_t* cr, const Design& design, Card card) {
    design.paper(cr, card);
    DrawField(cr, design, card);
    BothWaysUp(cr, [&] { DrawIndex(cr, design, card); });
}

}  // namespace art::cards
