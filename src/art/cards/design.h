#pragma once

#include <span>

#include "art/cards/courts/figures.h"
#include "art/cards/index.h"
#include "art/cards/pips.h"
#include "art/cards/settings.h"

namespace art::cards {

/// The opening in which a court figure stands.
enum class Window { kSquare, kRounded, kOval, kCutCorners, kPointed };

struct CourtStyle {
    Figure figure = Royal;
    Palette palette{};
    Window window = Window::kSquare;
    Ink frame{};
    /// Paints the upper half of what lies behind the figure, in the figure's coordinates.
    void (*backdrop)(cairo_t*, Card) = nullptr;
    /// The same for what lies in front of it.
    void (*foreground)(cairo_t*, Card) = nullptr;
    /// Multiplying or screening lets the paper's grain show through the figure.
    cairo_operator_t blend = CAIRO_OPERATOR_OVER;
};

/// Everything that tells one deck from another.
struct Design {
    const char* folder = "";
    const char* thumbnail = "";
    const char* back = "";  ///< The one that the thumbnail shows.
    Ink cloth{};            ///< What the cards lie on in the thumbnail.
    /// Paints the ground and the border of a face.
    void (*paper)(cairo_t*, Card) = nullptr;
    BySuit<Ink> inks{};
    IndexStyle index{};
    PipShapes pips = kClassicPips;
    PipFinish finish = FlatPip;
    /// Paints what surrounds the big pip of an ace.
    void (*aceSetting)(cairo_t*, Ink) = nullptr;
    Ink accent{};  ///< For the setting of aces.
    /// Paints the ornament inside the ace of spades, in `inlay`.
    PipFinish spadeInlay = FiligreeInlay;
    Ink inlay{};
    double fieldScale = 1;  ///< Shrinks pips and figures, to leave room for a big index or a wide border.
    CourtStyle court{};
};

std::span<const Design> Designs();

/// Paints a face about the origin, over the whole of `kSheet`.
void DrawFace(cairo_t* cr, const Design& design, Card card);

}  // namespace art::cards
