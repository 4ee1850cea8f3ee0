#pragma once

#include "art/canvas.h"

/// The faces of the six chip sets. Each is painted about the origin, and then cut to `kChipRadius`.
namespace art {

inline constexpr double kChipRadius = 50;

struct Denomination {
    const char* amount;  ///< As in the picture's name.
    const char* label;   ///< As printed on the chip.
    Ink body;
    Ink accent;  ///< A second colour for edge spots that stands out against the body.
};

void PaintClassicFace(cairo_t* cr, const Denomination& chip);
void PaintOnyxFace(cairo_t* cr, const Denomination& chip);
void PaintLegacyFace(cairo_t* cr, const Denomination& chip);
void PaintTimberFace(cairo_t* cr, const Denomination& chip);
void PaintNightFace(cairo_t* cr, const Denomination& chip);
void PaintStandardFace(cairo_t* cr, const Denomination& chip);

}  // namespace art
