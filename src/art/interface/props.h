#pragma once

#include <string_view>

#include "art/canvas.h"
#include "art/catalogue.h"

/// The things that the hints and the illustrations are composed of.
namespace art {

enum class Skin { kBare, kGloved };

/// A right hand pointing up, about 145 long, anchored at the tip of its forefinger.
void DrawPointingHand(cairo_t* cr, Pose pose, Skin skin);

/// A phone upright in a hand, about 155 high, anchored at the wrist.
void DrawHeldPhone(cairo_t* cr, Pose pose, Skin skin);

/// The ripples of a touch: `rings` circles, the outermost of `radius`.
void DrawTouchRings(cairo_t* cr, Point center, double radius, int rings, Ink ink);

/// An arrow that swells from a point at `from` to its head at `to`, pulled toward `bend` on the way.
struct MotionArrow {
    Point from;
    Point bend;
    Point to;
    double width = 8;
};

void DrawMotionArrow(cairo_t* cr, const MotionArrow& arrow);

/// An enamel disc that bears a number.
struct Medal {
    const char* text;
    Ink ink;
};

void DrawMedal(cairo_t* cr, Point center, double size, const Medal& medal);

}  // namespace art
