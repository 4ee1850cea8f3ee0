/*
 * Supplies the surfaces the interface is made of: wood or plain finishes, metal, soft shadows and
 * the rimmed plate that combines them. FillFinish and FillMetal paint the path that the caller has
 * just built, and use it up, so a second coat needs the path again. DrawPlate shows the pattern:
 * it lays metal, a dark groove, the finish and a gloss, each on a fresh rounded box.
 */
#include "art/interface/materials.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// How light sawn wood is at a place, 0 to 1: wandering growth rings, fine fibres and a broad figure.
double WoodLightness(double along, double across) {
    // Dividing by a larger number along the grain than across it stretches the noise into streaks
    // that run with the wood.
    const double figure = Noise(along / 210, across / 58, 1);
    const double rings = across / 11 + 4.5 * figure + 0.5 * Noise(along / 60, across / 13, 2);
    const double growth = rings - std::floor(rings);
    // A ring darkens slowly over the first 0.8 of its growth and clears again over the last 0.2.
    // Squared, a growth of 0.4 takes 0.07 off the lightness and one of 0.8 the full 0.28.
    const double ring = std::min(growth / 0.8, (1 - growth) / 0.2);
    const double fibre = Noise(along / 22, across * 1.1, 3);
    return 0.28 + 0.3 * figure + 0.4 * fibre - 0.28 * ring * ring;
}

/// Wood changes slowly along its grain, so it is sampled sparsely in that direction and stretched.
void FillWood(cairo_t* cr, const Finish& finish, Grain grain) {
    constexpr double kStepAlong = 6;
    // One sample per pixel across the grain, but never finer than half a unit: at 4 pixels per
    // unit the step is 0.5, not 0.25.
    const double stepAcross = std::max(1 / PixelsPerUnit(cr), 0.5);
    const bool upright = grain == Grain::kUpright;
    const Point step = upright ? Point{stepAcross, kStepAlong} : Point{kStepAlong, stepAcross};
    // The area is enlarged by a whole step so that the bilinear filter does not blend the veneer's
    // transparent surroundings into the edge of the path.
    const Box area = PathBounds(cr).Inset(-kStepAlong);
    const int columns = static_cast<int>(area.width / step.x) + 1;
    const int rows = static_cast<int>(area.height / step.y) + 1;

    const Surface veneer(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows));
    // The pixels are written in one run without regard to the stride, which works because ARGB32
    // takes four bytes a pixel and so needs no padding at the end of a row.
    auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(veneer.get()));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Point at{area.x + column * step.x, area.y + row * step.y};
            const double lightness = upright ? WoodLightness(at.y, at.x) : WoodLightness(at.x, at.y);
            *pixel++ = OpaquePixel(finish.shade.Mixed(finish.light, lightness));
        }
    }
    // Cairo has to be told that the pixels were changed behind its back before the surface is used
    // as a source.
    cairo_surface_mark_dirty(veneer.get());

    // The path is already fixed in device space, so this transform places and stretches the veneer
    // without moving the shape to be filled.
    const Saved saved(cr, {area.x, area.y});
    cairo_scale(cr, step.x, step.y);
    cairo_set_source_surface(cr, veneer.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_fill(cr);
}

}  // namespace

void FillFinish(cairo_t* cr, const Finish& finish, Grain grain) {
    if (finish.grained) {
        FillWood(cr, finish, grain);
    } else {
        FillDownward(cr, {{0, finish.light}, {1, finish.shade}});
    }
}

void FillMetal(cairo_t* cr, const Metal& metal) {
    FillDownward(cr, {{0, metal.light},
                      {0.3, metal.mid},
                      {0.62, metal.mid.Mixed(metal.dark, 0.65)},
                      {0.86, metal.mid},
                      {1, metal.mid.Mixed(metal.dark, 0.5)}});
}

void DropBoxShadow(cairo_t* cr, Box box, double radius, double reach) {
    constexpr int kLayers = 5;
    box.y += reach * 0.4;
    for (int layer = 1; layer <= kLayers; ++layer) {
        // Each layer is wider and fainter than the last, from 0.16 to 0.04. They overlap to about
        // 0.41 under the box itself, which the caller is expected to paint over.
        const double spread = reach * layer / kLayers;
        RoundedBox(cr, box.Inset(-spread), radius + spread);
        Fill(cr, kBlack.Faded(0.19 - 0.03 * layer));
    }
}

void DrawPlate(cairo_t* cr, Box box, double radius, double rim, const Finish& finish) {
    RoundedBox(cr, box, radius);
    FillMetal(cr, finish.trim);
    RoundedBox(cr, box.Inset(rim), radius - rim);
    Fill(cr, finish.shade.Darker(0.6));

    const double faceInset = rim + 0.8;
    const Box face = box.Inset(faceInset);
    RoundedBox(cr, face, radius - faceInset);
    // The grain follows the longer side only once the plate is more than twice as tall as it is
    // wide.
    FillFinish(cr, finish, box.height > 2 * box.width ? Grain::kUpright : Grain::kAcross);
    RoundedBox(cr, face, radius - faceInset);
    // Two clear stops at 0.5 switch from white to black where neither shows, so no grey band
    // appears at the middle.
    FillDownward(cr, {{0, kWhite.Faded(0.24)},
                      {0.08, kWhite.Faded(0.1)},
                      {0.5, kWhite.Faded(0)},
                      {0.5, kBlack.Faded(0)},
                      {1, kBlack.Faded(0.3)}});
}

}  // namespace art
