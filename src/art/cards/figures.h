#pragma once

#include "art/cards/card.h"
#include "art/cards/quill.h"

/// The jacks, queens and kings. Each function draws the upper half of a double-headed figure, 100 wide, from
/// its crown at y = 0 to a little past the middle of the card at y = 96. The top left stays free for a pip.
namespace art::cards {

using Figure = void (*)(const Quill&, Card);

/// The traditional court.
void Royal(const Quill& quill, Card card);

// Parts of the traditional court, which other courts borrow.

void RoyalHead(const Quill& quill, Card card);
/// With the middle of its rim at the origin.
void Headgear(const Quill& quill, Card card);
void Robe(const Quill& quill, Card card);
/// What the figure holds up, gripped at the origin.
void Emblem(const Quill& quill, Card card);
/// The emblem, the hand that holds it and its sleeve.
void Arm(const Quill& quill, Card card);
/// The ribbon that hides the seam between the halves.
void Sash(const Quill& quill, Card card);

}  // namespace art::cards
