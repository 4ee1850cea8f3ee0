#pragma once

#include <functional>

#include "art/canvas.h"
#include "art/catalogue.h"

/// Small shapes and textures that several families of pictures share.
namespace art {

inline constexpr Ink kBrass = Rgb(0xd9b45a);
inline constexpr Ink kSteel = Rgb(0xb9c0c8);
inline constexpr Ink kWalnut = Rgb(0x5c2f17);
inline constexpr Ink kIvory = Rgb(0xfbf5e4);

/// Calls `draw` with its index `count` times, turned evenly about the origin from `startDegrees` on.
void Radially(cairo_t* cr, int count, double startDegrees, const std::function<void(int)>& draw);

/// Calls `draw` as it stands and mirrored about the y axis.
void BothSides(cairo_t* cr, const std::function<void()>& draw);

/// Tiles, round buttons and their emblems are drawn in a square of this side, about its middle.
inline constexpr double kEmblemSide = 100;

/// `paint`, which draws in the emblems' square, as the painter of a picture `side` pixels wide.
Painter InSquare(double side, Painter paint);
/// Adds a picture that is painted so.
void AddSquare(Catalogue& catalogue, const std::string& name, double side, Painter paint);

// Shapes: each adds to the current path.

/// An arc about the origin, in degrees clockwise from straight up.
void ArcBetween(cairo_t* cr, double radius, double fromDegrees, double toDegrees);
/// The piece of a ring about the origin that points straight up and is `degrees` wide.
void RingPiece(cairo_t* cr, double innerRadius, double outerRadius, double degrees);
/// A circle about the origin whose edge swings in and out by `depth`, `waves` times.
void WavyCircle(cairo_t* cr, double radius, double depth, int waves);
/// A pointed leaf that grows from `stalk` towards `degrees`.
void PointedLeaf(cairo_t* cr, Point stalk, double degrees, double length, double width);

// Painted about the origin.

void Disc(cairo_t* cr, double radius, Ink ink);
void Ring(cairo_t* cr, double radius, Ink ink, double width);
/// A polished ring that catches the light from above.
void MetalRing(cairo_t* cr, double radius, Ink metal, double width);

// Light and shade.

/// It fades from `ink` at `center` to nothing at `radius`.
void Halo(cairo_t* cr, Point center, double radius, Ink ink);
/// A white glint with four long points and four short ones.
void Sparkle(cairo_t* cr, Point center, double radius);
/// The soft shadow of a disc that is a little smaller than `radius`.
void DiscShadow(cairo_t* cr, Point center, double radius);

// Textures.

/// Paints streaks of wood grain that run along the x axis over `area`, about `spacing` apart.
void StraightGrain(cairo_t* cr, Box area, Ink dark, double spacing, int seed);

/// Makes the source a fine random speckle of light and dark, one speck to a pixel at any scale.
void SetSpeckle(cairo_t* cr);

}  // namespace art
