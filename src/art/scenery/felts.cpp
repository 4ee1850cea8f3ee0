/*
 * Paints the table in five colourings, in layers from the bottom up: shadow, cloth, the wooden
 * race, the leather rail and the dealer's board. PaintFelt moves the origin to the disc's centre,
 * and the painters below it rely on that. The layers share one outline, an arc with two straight
 * sides that Edge traces at a given radius. Band shades the strip between two radii, and EdgeLine
 * draws a line along one.
 */
#include <cmath>

#include "art/motifs.h"
#include "art/scenery/scenery.h"

namespace art {
namespace {

// The table is a half disc towards the player with a straight side for the dealer. It is painted about
// the disc's centre, which lies 4.2 world units above the middle of the screen.
constexpr Size kPictureSize{1920, 1248};
// In picture pixels, unlike the lengths below, which count from this centre.
constexpr Point kDiscCenter{960, 288};
// Above the centre, so the straight side lies at 288 - 276 = 12 pixels from the picture's top.
constexpr double kDealerSide = -276;
constexpr double kClothRadius = 806;
constexpr double kRaceRadius = 838;
// With the shadow's 28 this reaches 960, which is exactly half the picture's width, and 288 + 960
// = 1248 is its height. A wider rail would be cut off.
constexpr double kRailRadius = 932;
constexpr Point kLamp{0, 390};

struct Felt {
    const char* name;
    // The cloth runs between this ink under the lamp and `shadedCloth` far from it.
    Ink litCloth;
    Ink shadedCloth;
    Ink wood;
    Ink metal;
    Ink leather;
};

constexpr Felt kFelts[] = {
    {"blackjackTable", Rgb(0x17804a), Rgb(0x042a19), Rgb(0x7a4120), kBrass, Rgb(0x3b2018)},
    {"blackjackTableBlue", Rgb(0x1670ab), Rgb(0x051d3c), Rgb(0x8d5426), kSteel, Rgb(0x1c2638)},
    {"blackjackTableRed", Rgb(0x9c1a29), Rgb(0x2e050d), Rgb(0x33201c), kBrass, Rgb(0x211c1d)},
    {"blackjackTableBlack", Rgb(0x3c4047), Rgb(0x0b0c0f), Rgb(0x26272c), kSteel, Rgb(0x1e1f23)},
    {"blackjackTablePurple", Rgb(0x8c2f74), Rgb(0x290a2b), Rgb(0x6e2f22), Rgb(0xe6b294), Rgb(0x3d1a2b)},
};

/// The line that follows the players' side of the table at `radius`.
void Edge(cairo_t* cr, double radius) {
    // From the right end down round the bottom and up the left side, as y grows downwards. The
    // path stays open: a stroke leaves the dealer's side bare, while a fill closes it straight
    // across.
    cairo_move_to(cr, radius, kDealerSide);
    cairo_arc(cr, 0, 0, radius, 0, kPi);
    cairo_line_to(cr, -radius, kDealerSide);
}

// Strokes with the source that is already set, so that a texture can be laid along the edge as
// well as an ink.
void StrokeEdge(cairo_t* cr, double radius, double width) {
    Edge(cr, radius);
    // Other caps would carry a wide stroke past the dealer's side, by 47 pixels for the rail's
    // width of 94.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Stroke(cr, width);
}

void EdgeLine(cairo_t* cr, double radius, Ink ink, double width) {
    SetInk(cr, ink);
    StrokeEdge(cr, radius, width);
}

/// Fills the band between two radii with a profile that runs from its inner edge to its outer.
void Band(cairo_t* cr, double inner, double outer, std::initializer_list<Stop> profile) {
    // In short pieces, because a gradient is worked out for the whole bounding box of a shape.
    constexpr int kPieces = 24;
    const Saved saved(cr);
    // Smoothed edges of two adjoining pieces would each cover their shared pixels in part, and a
    // hairline would show between them. `saved` brings smoothing back.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetGradient(cr, Pattern(cairo_pattern_create_radial(0, 0, inner, 0, 0, outer)), profile);
    for (int i = 0; i < kPieces; ++i) {
        // Each piece spans 7.5 degrees about its middle: the first is centred on 93.75 and runs
        // from 90 to 97.5, and the last ends at 270.
        const Saved turned(cr, {}, 90 + 180 * (i + 0.5) / kPieces);
        RingPiece(cr, inner, outer, 180.0 / kPieces);
        cairo_fill(cr);
    }
    BothSides(cr, [&] {
        // The straight part, from the dealer's side down to the centre's height. Its gradient is
        // set within the mirrored drawing, so that the left side also runs from inner to outer.
        cairo_rectangle(cr, inner, kDealerSide, outer - inner, -kDealerSide);
        SetLinear(cr, {inner, 0}, {outer, 0}, profile);
        cairo_fill(cr);
    });
}

/// The pool of light and the cloth's faint clouding have no fine detail: a coarse sheet is stretched.
void SetLitCloth(cairo_t* cr, const Felt& felt) {
    constexpr int kCell = 8;
    constexpr int kColumns = static_cast<int>(kPictureSize.width) / kCell;
    constexpr int kRows = static_cast<int>(kPictureSize.height) / kCell;
    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns, kRows));
    // The sheet is 240 x 156 cells. At 4 bytes a pixel its rows have no padding, so one pointer
    // can run through them all.
    auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(sheet.get()));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Distance from the lamp, as a share of the pool's half width: column 120 gives 960 -
            // 960 - 0 = 0.
            const double across = (column * kCell - kDiscCenter.x - kLamp.x) / 560;
            const double along = (row * kCell - kDiscCenter.y - kLamp.y) / 500;
            const double clouding = 0.03 * Noise(column * 0.11, row * 0.11) + 0.025 * Hash(column, row);
            // 0.95 under the lamp, before the clouding; 560 pixels to the side it is 0.95 / 2.25 =
            // 0.42.
            const double light = 0.95 / (1 + 1.25 * (across * across + along * along)) + clouding;
            *pixel++ = OpaquePixel(felt.shadedCloth.Mixed(felt.litCloth, light));
        }
    }
    // Cairo must be told of pixels that were written behind its back.
    cairo_surface_mark_dirty(sheet.get());
    // The source keeps its own reference to the surface, which therefore outlives `sheet`.
    cairo_set_source_surface(cr, sheet.get(), 0, 0);
    // A pattern's matrix leads from the drawing to the sheet, not the other way: the disc's centre
    // (0, 0) goes to cell (120, 36).
    const cairo_matrix_t toCells{1.0 / kCell,          0, 0, 1.0 / kCell, kDiscCenter.x / kCell,
                                 kDiscCenter.y / kCell};
    cairo_pattern_set_matrix(cairo_get_source(cr), &toCells);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
}

void PaintCloth(cairo_t* cr, const Felt& felt) {
    // The cloth goes 2 pixels under the race, so that no gap shows between them.
    Edge(cr, kClothRadius + 2);
    SetLitCloth(cr, felt);
    // Keeps the path, for the speckle to fill the same shape.
    cairo_fill_preserve(cr);
    SetSpeckle(cr);
    cairo_fill(cr);
    EdgeLine(cr, kClothRadius - 20, felt.metal.Faded(0.3), 1.4);
    Band(cr, kClothRadius - 30, kClothRadius,
         {{0, kBlack.Faded(0)}, {0.6, kBlack.Faded(0.14)}, {1, kBlack.Faded(0.5)}});
}

void PaintRaceGrain(cairo_t* cr, Ink wood) {
    constexpr int kStreaks = 260;
    for (int i = 0; i < kStreaks; ++i) {
        const double radius = kClothRadius + 2 + (kRaceRadius - kClothRadius - 4) * Hash(i, 0);
        // A streak that starts as late as 90 + 168 = 258 and is 12 long ends at 270, still on the
        // half disc.
        const double from = 90 + 168 * Hash(i, 1);
        ArcBetween(cr, radius, from, from + 3 + 9 * Hash(i, 2));
        Stroke(cr, (i % 3 == 0 ? wood.Lighter(0.25) : wood.Darker(0.6)).Faded(0.35), 0.5 + Hash(i, 3));
    }
}

void PaintRace(cairo_t* cr, const Felt& felt) {
    // A single stroke along the middle radius, 822, makes the whole race; the extra pixel of width
    // overlaps its neighbours.
    EdgeLine(cr, (kClothRadius + kRaceRadius) / 2, felt.wood, kRaceRadius - kClothRadius + 1);
    PaintRaceGrain(cr, felt.wood);
    Band(cr, kClothRadius, kRaceRadius,
         {{0, kBlack.Faded(0.15)},
          {0.28, kWhite.Faded(0.14)},
          {0.5, kBlack.Faded(0)},
          {1, kBlack.Faded(0.65)}});
    EdgeLine(cr, kClothRadius, felt.metal.Darker(0.55), 4);
    EdgeLine(cr, kClothRadius - 0.3, felt.metal, 1.8);
}

void PaintStitches(cairo_t* cr, double radius, Ink thread) {
    // Confines the dashes, which would otherwise break up the lines drawn after these.
    const Saved saved(cr);
    // The groove comes before the dash is set, so it runs unbroken beneath the stitches.
    EdgeLine(cr, radius, kBlack.Faded(0.35), 3);
    constexpr double kStitch[] = {6, 4};
    cairo_set_dash(cr, kStitch, 2, 0);
    EdgeLine(cr, radius, thread, 1.1);
}

/// The folds where the lengths of leather are sewn together.
void PaintSeams(cairo_t* cr) {
    constexpr double kReach = 16;
    // Counted from the bottom, where the rectangle lies before it is turned. The outer two fall
    // where the arc meets the straight sides; the middle length, 48 degrees, is longer than the
    // others, which are 33.
    for (const double degrees : {-90, -57, -24, 24, 57, 90}) {
        const Saved turned(cr, {}, degrees);
        cairo_rectangle(cr, -kReach, kRaceRadius, 2 * kReach, kRailRadius - kRaceRadius);
        SetLinear(cr, {-kReach, 0}, {kReach, 0},
                  {{0, kBlack.Faded(0)},
                   {0.42, kBlack.Faded(0.22)},
                   {0.5, kBlack.Faded(0.8)},
                   {0.58, kBlack.Faded(0.22)},
                   {1, kBlack.Faded(0)}});
        cairo_fill(cr);
    }
}

void PaintRail(cairo_t* cr, const Felt& felt) {
    const Ink leather = felt.leather;
    const Ink sheen = leather.Mixed(Rgb(0xffeedd), 0.24);
    Band(cr, kRaceRadius, kRailRadius,
         {{0, leather.Darker(0.7)},
          {0.1, leather},
          {0.22, leather.Mixed(sheen, 0.7)},
          {0.3, sheen},
          {0.42, leather.Mixed(sheen, 0.45)},
          {0.62, leather},
          {0.86, leather.Darker(0.45)},
          {1, leather.Darker(0.8)}});
    // Replaces the source, and StrokeEdge then lays the speckle over the whole width of the
    // leather.
    SetSpeckle(cr);
    StrokeEdge(cr, (kRaceRadius + kRailRadius) / 2, kRailRadius - kRaceRadius);
    const Ink thread = felt.metal.Mixed(leather, 0.5);
    PaintStitches(cr, kRaceRadius + 11, thread);
    PaintStitches(cr, kRailRadius - 14, thread.Darker(0.3));
    PaintSeams(cr);
    EdgeLine(cr, kRaceRadius, leather.Darker(0.8), 2);
    EdgeLine(cr, kRailRadius, leather.Darker(0.85), 2);
}

void PaintDealerSide(cairo_t* cr, const Felt& felt) {
    // Reaches 20 pixels below the dealer's side and 2 beyond the rail at both ends, so it hides
    // where the layers stop. It must come last.
    const Box board{-kRailRadius - 2, kDealerSide - 10, 2 * kRailRadius + 4, 30};
    RoundedBox(cr, board, 8);
    SetLinear(cr, {0, board.y}, {0, board.y + board.height},
              {{0, felt.wood.Darker(0.6)}, {0.6, felt.wood}, {1, felt.wood.Darker(0.4)}});
    cairo_fill(cr);
}

void PaintFelt(cairo_t* cr, const Felt& felt) {
    const Saved saved(cr, kDiscCenter);
    // Starts 1 pixel under the rail, which is painted later and covers the shadow's hard inner
    // edge.
    Band(cr, kRailRadius - 1, kRailRadius + 28,
         {{0, kBlack.Faded(0.75)}, {0.45, kBlack.Faded(0.28)}, {1, kBlack.Faded(0)}});
    PaintCloth(cr, felt);
    PaintRace(cr, felt);
    PaintRail(cr, felt);
    PaintDealerSide(cr, felt);
}

}  // namespace

void AddFelts(Catalogue& catalogue) {
    for (const Felt& felt : kFelts) {
        // Holding a reference is sound because kFelts lives as long as the program; a copy local
        // to the loop would be gone by the time of painting.
        catalogue.Add(felt.name, kPictureSize, [&felt](cairo_t* cr) { PaintFelt(cr, felt); });
    }
}

}  // namespace art
