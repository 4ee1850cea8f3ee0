#pragma once

#include "art/canvas.h"
#include "art/motifs.h"
#include "art/suits.h"

/// The decks. A card is painted about its own middle, so half a turn maps it onto itself.
namespace art::cards {

inline constexpr int kAce = 1;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;

struct Card {
    int rank = kAce;
    Suit suit = Suit::kSpades;

    constexpr bool IsCourt() const { return rank >= kJack; }
    constexpr bool IsRed() const { return suit == Suit::kDiamonds || suit == Suit::kHearts; }
    /// Differs from card to card, so that no two share their grain, stains or stars.
    constexpr int Seed() const { return static_cast<int>(suit) * kKing + rank; }
};

/// The card without its shadow.
inline constexpr Box kSheet{-64, -93, 128, 186};
inline constexpr double kCornerRadius = 8;

/// Calls `draw` for the upper half of a card, and again upside down.
template <typename Draw>
void BothWaysUp(cairo_t* cr, const Draw& draw) {
    for (const double turn : {0, 180}) {
        const Saved saved(cr, {}, turn);
        draw();
    }
}

/// Calls `draw` for one quarter of a card, and again mirrored into the other three.
template <typename Draw>
void FourWays(cairo_t* cr, const Draw& draw) {
    BothWaysUp(cr, [&] { BothSides(cr, draw); });
}

}  // namespace art::cards
