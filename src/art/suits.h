#pragma once

#include <array>
#include <string_view>

#include "art/canvas.h"

/// The four suits, whose signs are on chips, rugs and emblems as well as on the cards.
namespace art {

enum class Suit { kClubs, kDiamonds, kHearts, kSpades };

inline constexpr std::array kSuits{Suit::kClubs, Suit::kDiamonds, Suit::kHearts, Suit::kSpades};

/// Black and red by turns, round and round.
constexpr Suit SuitInTurn(int turn) {
    return std::array{Suit::kSpades, Suit::kHearts, Suit::kClubs, Suit::kDiamonds}[turn % kSuits.size()];
}

/// One value for each suit, in the order of `Suit`.
template <typename T>
struct BySuit {
    T clubs{};
    T diamonds{};
    T hearts{};
    T spades{};

    constexpr const T& operator[](Suit suit) const {
        return *std::array{&clubs, &diamonds, &hearts, &spades}[static_cast<int>(suit)];
    }
};

/// The right half of each suit sign, from its top to its foot, in a square of side 100 about the origin.
using PipShapes = BySuit<std::string_view>;

inline constexpr PipShapes kClassicPips{
    "M0-50C22-50 29-25 13-9C29-19 47-8 47 10C47 34 15 40 4 17C4 33 9 44 18 50H0",
    "M0-52Q17-23 39 0Q17 23 0 52",
    "M0-26C3-40 12-47 23-47C37-47 45-36 45-22C45 4 14 20 0 50",
    "M0-52C12-27 43-13 43 12C43 36 13 40 4 20C4 34 9 44 18 50H0",
};

/// Adds the classic sign to the path, `size` high.
void SuitMark(cairo_t* cr, Suit suit, Point center, double size);

}  // namespace art
