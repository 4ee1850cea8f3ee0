#pragma once

#include "art/canvas.h"

/// The colours that carry a meaning in the interface, after those of the table's action buttons.
namespace art::hue {

inline constexpr Ink kGreen = Rgb(0x1b9a32);
inline constexpr Ink kRed = Rgb(0xc41f2e);
inline constexpr Ink kBlue = Rgb(0x0f74b4);
inline constexpr Ink kPurple = Rgb(0xa528a8);
inline constexpr Ink kOrange = Rgb(0xe87400);
inline constexpr Ink kGold = Rgb(0xfdd017);

}  // namespace art::hue
