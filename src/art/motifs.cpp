/*
 * Supplies the shapes, glows and textures that the picture painters build on. Shape functions just
 * add to the current path and leave the painting to the caller; the others paint at once, apart
 * from SetSpeckle, which sets the source. The helpers that turn, mirror or scale do so under a
 * Saved, so the caller's coordinates come back, while a path gathered inside them survives.
 */
#include "art/motifs.h"

#include <cmath>
#include <vector>

namespace art {
namespace {

// A multiple of 3, so that the fibres, three pixels long, meet without a seam where the tile
// repeats.
constexpr int kTileSide = 192;

// Cairo measures angles from the x axis and clockwise on a y axis that points down: 0 becomes -90,
// straight up, and 90 becomes 0, to the right.
constexpr double FromUp(double degrees) {
    return Radians(degrees - 90);
}

/// Single specks, and short fibres that lie across and along them like a weave.
std::vector<std::uint32_t> SpeckleTile() {
    constexpr double kStrongest = 38;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kTileSide; ++y) {
        for (int x = 0; x < kTileSide; ++x) {
            // Whole division gives three neighbours one hash, and the shift by y % 3 or x % 3
            // staggers the next row or column. At x = 191, y = 1 the sum wraps to 0 and joins the
            // fibre at the left edge.
            const double fibres =
                Hash((x + y % 3) % kTileSide / 3, y, 1) + Hash(x, (y + x % 3) % kTileSide / 3, 2);
            // Three hashes of 0.5 give a level of 0, no speck. The pixels are premultiplied ARGB:
            // level 20 becomes 7 in all four bytes, a faint white, and level -20 becomes alpha 20
            // over black.
            const double level = (Hash(x, y) + 0.6 * fibres - 1.1) * kStrongest;
            // Light specks show more than dark ones on a deep colour.
            pixels.push_back(level > 0 ? static_cast<std::uint32_t>(level * 0.35) * 0x01010101U
                                       : static_cast<std::uint32_t>(-level) << 24);
        }
    }
    return pixels;
}

}  // namespace

void Radially(cairo_t* cr, int count, double startDegrees, const std::function<void(int)>& draw) {
    for (int i = 0; i < count; ++i) {
        const Saved turned(cr, {}, startDegrees + 360.0 * i / count);
        draw(i);
    }
}

// Cairo stores path points already transformed, so `draw` may merely add to the path and leave the
// caller to paint both halves at once.
void BothSides(cairo_t* cr, const std::function<void()>& draw) {
    for (const double side : {1, -1}) {
        const Saved mirrored(cr);
        cairo_scale(cr, side, 1);
        draw();
    }
}

Painter InSquare(double side, Painter paint) {
    return [side, paint = std::move(paint)](cairo_t* cr) {
        // Moves the origin to the picture's middle and maps 100 units to `side`: at 180 the point
        // (50, 50) lands on (180, 180).
        const Saved saved(cr, {side / 2, side / 2}, 0, side / kEmblemSide);
        paint(cr);
    };
}

void AddSquare(Catalogue& catalogue, const std::string& name, double side, Painter paint) {
    catalogue.Add(name, {side, side}, InSquare(side, std::move(paint)));
}

void ArcBetween(cairo_t* cr, double radius, double fromDegrees, double toDegrees) {
    // Without a new sub-path cairo would draw a line from the last point to the start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, radius, FromUp(fromDegrees), FromUp(toDegrees));
}

void RingPiece(cairo_t* cr, double innerRadius, double outerRadius, double degrees) {
    ArcBetween(cr, outerRadius, -degrees / 2, degrees / 2);
    // Runs back along the inner edge. Cairo joins the two arcs with a straight side, and closing
    // the path adds the other.
    cairo_arc_negative(cr, 0, 0, innerRadius, FromUp(degrees / 2), FromUp(-degrees / 2));
    cairo_close_path(cr);
}

void WavyCircle(cairo_t* cr, double radius, double depth, int waves) {
    constexpr int kStepsPerWave = 12;
    cairo_new_sub_path(cr);
    // Stops one step short of the full turn, as closing the path draws the last side. Each wave
    // starts at its crest, `radius + depth`, and reaches its trough six steps later.
    for (int i = 0; i < waves * kStepsPerWave; ++i) {
        const double swing = depth * std::cos(2 * kPi * i / kStepsPerWave);
        const Point point = Around({}, radius + swing, 360.0 * i / (waves * kStepsPerWave));
        cairo_line_to(cr, point.x, point.y);
    }
    cairo_close_path(cr);
}

void PointedLeaf(cairo_t* cr, Point stalk, double degrees, double length, double width) {
    const Saved saved(cr, stalk, degrees);
    // Stretches a leaf of length 1 that points up. The scale follows the turn, so `width` stays
    // across the leaf; neither size may be 0, which cairo rejects as a matrix.
    cairo_scale(cr, width, length);
    Path(cr, "M0 0C.7-.2 .6-.65 0-1C-.6-.65-.7-.2 0 0Z");
}

void Disc(cairo_t* cr, double radius, Ink ink) {
    Circle(cr, {}, radius);
    Fill(cr, ink);
}

void Ring(cairo_t* cr, double radius, Ink ink, double width) {
    Circle(cr, {}, radius);
    Stroke(cr, ink, width);
}

void MetalRing(cairo_t* cr, double radius, Ink metal, double width) {
    Ring(cr, radius, kBlack.Faded(0.45), width + 1.2);
    Circle(cr, {}, radius);
    SetLinear(cr, {-radius / 2, -radius}, {radius / 2, radius},
              {{0, metal.Lighter(0.65)},
               {0.35, metal},
               {0.55, metal.Darker(0.4)},
               {0.8, metal.Lighter(0.3)},
               {1, metal.Darker(0.25)}});
    Stroke(cr, width);
}

void Halo(cairo_t* cr, Point center, double radius, Ink ink) {
    Circle(cr, center, radius);
    SetRadial(cr, center, radius,
              {{0, ink}, {0.3, ink.Faded(0.6)}, {0.65, ink.Faded(0.15)}, {1, ink.Faded(0)}});
    cairo_fill(cr);
}

void Sparkle(cairo_t* cr, Point center, double radius) {
    Halo(cr, center, radius * 0.65, kWhite.Faded(0.8));
    for (const auto& [degrees, scale] : {std::pair{0.0, 1.0}, std::pair{45.0, 0.45}}) {
        const Saved saved(cr, center, degrees, scale * radius / 48);
        // The outline is drawn for a radius of 48. At radius 15 the upright star reaches 15 and
        // the slanted one 6.75.
        Path(cr, "M0-48C2-8 8-2 48 0C8 2 2 8 0 48C-2 8-8 2-48 0C-8-2-2-8 0-48Z");
        Fill(cr, kWhite);
    }
}

void DiscShadow(cairo_t* cr, Point center, double radius) {
    Circle(cr, center, radius);
    SetRadial(cr, center, radius,
              {{0.85, kBlack.Faded(0.6)}, {0.93, kBlack.Faded(0.2)}, {1, kBlack.Faded(0)}});
    cairo_fill(cr);
}

void StraightGrain(cairo_t* cr, Box area, Ink dark, double spacing, int seed) {
    constexpr int kSteps = 16;
    // `spacing` has to be above 0, or the loop would not end. Neighbouring lines read nearby noise
    // and so drift alike, and nothing here clips streaks that stray past `area`.
    for (int line = 0; line * spacing < area.height; ++line) {
        for (int step = 0; step <= kSteps; ++step) {
            const double drift = Noise(step * 0.2, line * 0.09, seed) - 0.5;
            cairo_line_to(cr, area.x + area.width * step / kSteps, area.y + (line + 6 * drift) * spacing);
        }
        Stroke(cr, dark.Faded(Hash(line, 0, seed)), spacing * (0.2 + 0.5 * Hash(line, 1, seed)));
    }
}

void SetSpeckle(cairo_t* cr) {
    // Static because cairo uses these pixels in place, without a copy, and the source outlives
    // this call.
    static std::vector<std::uint32_t> pixels = SpeckleTile();
    const Surface tile(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                           CAIRO_FORMAT_ARGB32, kTileSide, kTileSide,
                                                           kTileSide * 4));
    cairo_matrix_t toPixels;
    cairo_get_matrix(cr, &toPixels);
    // A pattern is fixed to the matrix in force when it is set, so the identity ties one speck to
    // one pixel; the caller's matrix is then put back.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, tile.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_set_matrix(cr, &toPixels);
}

}  // namespace art
