#pragma once

#include <array>

#include "art/canvas.h"

/// Raised, polished metal in any shape, lit from the upper left.
namespace art::menu {

/// The tones of a metal, evenly spaced from its deepest shade to its glint.
using Tones = std::array<Ink, 6>;

inline constexpr Tones kGoldLeaf{Rgb(0x3c1e03), Rgb(0x80500a), Rgb(0xc48d14),
                                 Rgb(0xf5c733), Rgb(0xffeb96), Rgb(0xfffff2)};
inline constexpr Tones kPlatinum{Rgb(0x2a2e38), Rgb(0x666e7e), Rgb(0xc3cad6),
                                 Rgb(0xeef1f6), Rgb(0xfcfdff), Rgb(0xffffff)};

/// A glossy coat of any colour.
constexpr Tones Glaze(Ink ink) {
    return {ink.Darker(0.75), ink.Darker(0.5), ink.Darker(0.22), ink, ink.Lighter(0.25), ink.Lighter(0.75)};
}

// Each uses up the current path.

/// Fills it with metal whose edge is rounded over about `bevel`.
void Emboss(cairo_t* cr, double bevel, const Tones& metal = kGoldLeaf);
/// Follows it with a round wire.
void Wire(cairo_t* cr, double width, const Tones& metal = kGoldLeaf);
/// As `Emboss`, with a dark edge and a shadow that lift the shape off its ground.
void Relief(cairo_t* cr, double bevel, const Tones& metal = kGoldLeaf);

}  // namespace art::menu
