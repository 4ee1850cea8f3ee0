#pragma once

#include "art/cards/card.h"
#include "art/cards/courts/quill.h"

/// The jacks, queens and kings. Each function draws the upper half of a double-headed figure, 100 wide, from
/// its crown at y = 0 to a little past the middle of the card at y = 96. The top left stays free for a pip.
namespace art::cards {

using Figure = void (*)(const Quill&, Card);

/// Where the two halves meet.
inline constexpr std::string_view kSeam = "M-4 103.6 104 88.4";

/// The traditional court.
void Royal(const Quill& quill, Card card);
/// In plate armour.
void Knight(const Quill& quill, Card card);
/// In wigs and lace.
void Courtier(const Quill& quill, Card card);
/// A skull, a masked lady and a hood.
void Spectre(const Quill& quill, Card card);
/// Plainly cloaked, for stars to be laid over.
void SkyFigure(const Quill& quill, Card card);
/// Twelve animals of the forest.
void Beast(const Quill& quill, Card card);
/// Northern folk with braids and shields, in bold cuts.
void Carving(const Quill& quill, Card card);
/// Fans and long curves, made to be drawn in line alone.
void Deco(const Quill& quill, Card card);
/// Circles and triangles.
void Geometric(const Quill& quill, Card card);
/// A face seen from the front and the side at once, in blocks of colour.
void Cubist(const Quill& quill, Card card);

}  // namespace art::cards
