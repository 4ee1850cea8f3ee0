#pragma once

#include <string>
#include <string_view>

#include "art/catalogue.h"
#include "art/interface/materials.h"
#include "art/menu/gilding.h"
#include "art/motifs.h"

/// The colours and small parts that the menu's pictures are assembled from.
namespace art::menu {

inline constexpr Ink kRuby = Rgb(0xc4172c);
inline constexpr Ink kSapphire = Rgb(0x1f5fc4);
inline constexpr Ink kEmerald = Rgb(0x16964a);
inline constexpr Ink kAmethyst = Rgb(0x7532b4);
inline constexpr Ink kTurquoise = Rgb(0x0f8f9c);
inline constexpr Ink kEbony = Rgb(0x2b2830);
inline constexpr Ink kLamplight = Rgb(0xffd24a);

inline constexpr Finish kBlackLacquer{kPianoFinish.shade, kPianoFinish.light, kBrassTrim};

/// Adds `name`, and `name` + "Pressed": the same, in shade and shrunk to `pressedScale`.
void AddButton(Catalogue& catalogue, const std::string& name, Size size, const Painter& paint,
               double pressedScale = 0.94);

/// The soft shadow of the shape that `outline` traces, `drop` below it.
void SoftShadow(cairo_t* cr, double drop, double blur, const Painter& outline);

/// A lit marquee bulb in its socket.
void Bulb(cairo_t* cr, Point center, double radius);

/// Adds `count` wedges about `center` to the path, with gaps as wide as they are.
void Wedges(cairo_t* cr, Point center, double radius, int count);

/// A chip lying flat, seen from the side and above. `center` is the middle of its face; `turn`, in degrees,
/// moves its edge spots.
void LyingChip(cairo_t* cr, Point center, double radius, Ink ink, double turn);

/// A pile of `count` chips that stands on `foot`.
void ChipPile(cairo_t* cr, Point foot, double radius, Ink ink, int count);

/// A card of the classic deck ("ace_spades"), turned about its middle.
void PlayingCard(cairo_t* cr, std::string_view card, Point center, double height, double degrees = 0);

}  // namespace art::menu
