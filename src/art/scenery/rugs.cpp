/*
 * Paints square rug tiles that repeat without a seam. A Rug pairs three yarns with two motif
 * functions; PaintRug floods the ground, sets the motifs on a grid of half-tile steps, and lays a
 * speckle over the result. Each motif draws about its own origin and may spill over the tile's
 * edge, because its neighbours beyond the edge are drawn as well.
 */
#include "art/motifs.h"
#include "art/scenery/scenery.h"
#include "art/suits.h"

namespace art {
namespace {

constexpr double kSide = 192;
// The grid's step. Two steps make a tile, after which motif and filler fall in the same places
// again.
constexpr double kHalf = kSide / 2;

struct Yarn {
    Ink ground;
    Ink tone;  ///< Close to the ground, for the large shapes.
    Ink thread;
};

using Motif = void (*)(cairo_t*, const Yarn&);

/// A rug repeats one motif on a diagonal grid, and another in the gaps between.
struct Rug {
    const char* name;
    Yarn yarn;
    Motif motif;
    Motif filler;
};

void Medallion(cairo_t* cr, const Yarn& yarn) {
    WavyCircle(cr, 49, 4, 8);
    FillAndStroke(cr, yarn.tone, yarn.thread, 2);
    Radially(cr, 8, 0, [&](int) { PointedLeaf(cr, {0, -14}, 0, 31, 15); });
    Fill(cr, yarn.thread);
    // Smaller leaves in nearly the ground's colour, inside the first ones, leave only their
    // outlines in thread.
    Radially(cr, 8, 0, [&](int) { PointedLeaf(cr, {0, -19}, 0, 18, 7); });
    Fill(cr, yarn.ground.Lighter(0.04));
    // The two rounds of dots and the centre gather in one path for a single fill.
    Radially(cr, 8, 22.5, [&](int) { Circle(cr, {0, -37}, 2.4); });
    Radially(cr, 32, 0, [&](int) { Circle(cr, {0, -60}, 1.4); });
    Circle(cr, {}, 5);
    Fill(cr, yarn.thread);
    Ring(cr, 10, yarn.thread, 1.5);
}

void Scrolls(cairo_t* cr, const Yarn& yarn) {
    Radially(cr, 4, 0, [&](int) {
        BothSides(cr, [&] { Path(cr, "M0-4C1-14 5-25 12-23C18-21 15-12 10-15"); });
        Stroke(cr, yarn.thread, 1.7);
        PointedLeaf(cr, {0, -17}, 0, 15, 6);
        Fill(cr, yarn.thread);
    });
}

/// An art deco fan; those of the rows below leave exactly its shape.
void Fan(cairo_t* cr, const Yarn& yarn) {
    constexpr double kRadius = kHalf / 2;
    // The second fan is half a step across and down, at (48, 48). With Fan as both motif and
    // filler, this makes staggered rows 48 apart, and the later row meets the earlier one.
    for (const Point center : {Point{}, Point{kRadius, kRadius}}) {
        const Saved saved(cr, center);
        // The upper half circle, then two hollow quarter arcs that meet at (0, 48). They are cut
        // by circles about (48, 48) and (-48, 48), the very places of the fans below.
        ArcBetween(cr, kRadius, -90, 90);
        cairo_arc_negative(cr, kRadius, kRadius, kRadius, -kPi / 2, -kPi);
        cairo_arc_negative(cr, -kRadius, kRadius, kRadius, 0, -kPi / 2);
        // Lets the rings below be drawn as whole circles; `saved` lifts it before the next fan.
        cairo_clip(cr);
        SetRadial(cr, {}, kRadius, {{0.3, yarn.ground}, {1, yarn.tone}});
        cairo_paint(cr);
        // Seven rays from the lower tip, 22 degrees apart at their ends, thus up to 66 to either
        // side.
        for (int ray = -3; ray <= 3; ++ray) {
            const Point tip = Around({}, kRadius - 9, ray * 22);
            cairo_move_to(cr, 0, kRadius);
            cairo_curve_to(cr, 0, 15, tip.x * 0.4, tip.y * 0.4 + 8, tip.x, tip.y);
        }
        Stroke(cr, yarn.thread.Faded(0.6), 1.2);
        Ring(cr, kRadius - 9, yarn.thread.Faded(0.6), 1.2);
        Ring(cr, kRadius - 1, yarn.thread, 3);
    }
}

void Lozenge(cairo_t* cr, double reach) {
    Polygon(cr, {{0, -reach}, {reach, 0}, {0, reach}, {-reach, 0}});
}

void NestedLozenges(cairo_t* cr, const Yarn& yarn) {
    Lozenge(cr, 62);
    Fill(cr, yarn.tone);
    // The largest, 90, stops 6 short of the 96 at which it would touch the lozenges diagonally
    // beside it. The four outlines share one stroke.
    for (const double reach : {kHalf - 6, 76.0, 48.0, 34.0}) Lozenge(cr, reach);
    Stroke(cr, yarn.thread, 1.5);
    Star(cr, {}, 4, 22, 6);
    Fill(cr, yarn.thread);
}

void Stud(cairo_t* cr, const Yarn& yarn) {
    Lozenge(cr, 20);
    FillAndStroke(cr, yarn.ground, yarn.thread, 1.5);
    Lozenge(cr, 8);
    Fill(cr, yarn.thread);
}

void Blossom(cairo_t* cr, const Yarn& yarn) {
    Radially(cr, 4, 45, [&](int) {
        Path(cr, "M0-12C8-28-8-44 0-68");
        Stroke(cr, yarn.thread, 1.5);
        // Three pairs of leaves along the stem, which is stroked first so that they cover it.
        for (const double along : {-28, -42, -56}) {
            BothSides(cr, [&] { PointedLeaf(cr, {0, along}, 48, 20, 9); });
        }
        Fill(cr, yarn.tone);
    });
    Radially(cr, 8, 0, [&](int) { PointedLeaf(cr, {0, -5}, 0, 24, 13); });
    Fill(cr, yarn.thread);
    Disc(cr, 8, yarn.ground);
    Disc(cr, 4.5, yarn.thread);
}

void Bud(cairo_t* cr, const Yarn& yarn) {
    Radially(cr, 4, 0, [&](int) { PointedLeaf(cr, {0, -4}, 0, 20, 11); });
    Radially(cr, 4, 45, [&](int) { Circle(cr, {0, -15}, 2.2); });
    Fill(cr, yarn.thread.Mixed(yarn.ground, 0.3));
}

void FourSuits(cairo_t* cr, const Yarn& yarn) {
    Lozenge(cr, kHalf - 12);
    Fill(cr, yarn.tone);
    // At a reach of a whole step, 96, its sides coincide with those of the diagonal neighbours,
    // which joins the lines into one lattice.
    Lozenge(cr, kHalf);
    Stroke(cr, yarn.thread, 2);
    Radially(cr, 4, 0, [&](int i) { SuitMark(cr, SuitInTurn(i), {0, -30}, 28); });
    Star(cr, {}, 4, 9, 3);
    Fill(cr, yarn.thread);
}

constexpr Rug kRugs[] = {
    {"rugFancy", {Rgb(0x3a0c14), Rgb(0x151a30), Rgb(0x806230)}, Medallion, Scrolls},
    {"rugBlue", {Rgb(0x090f24), Rgb(0x16264e), Rgb(0x6a6040)}, Fan, Fan},
    {"rugBlack", {Rgb(0x0e0e11), Rgb(0x1c1d22), Rgb(0x484b53)}, NestedLozenges, Stud},
    {"rugGreen", {Rgb(0x0a2119), Rgb(0x1b4631), Rgb(0x76683c)}, Blossom, Bud},
    {"rugRed", {Rgb(0x300a0e), Rgb(0x4a1017), Rgb(0x7c552c)}, FourSuits, Stud},
};

void PaintRug(cairo_t* cr, const Rug& rug) {
    Flood(cr, rug.yarn.ground);
    // Two passes, so that every filler lies over the motifs around it. In a single pass the
    // overlap would depend on the order of the grid.
    for (const int parity : {0, 1}) {
        // Centres from -96 to 192 on a tile of 0 to 192: what is cut off at one edge is drawn
        // again at the opposite one.
        for (int row = -1; row <= 2; ++row) {
            for (int column = -1; column <= 2; ++column) {
                // The + 2 keeps the sum from going negative. For row -1 and column 0 the remainder
                // would be -1, which matches neither parity, and the filler would be missing; with
                // it the sum is 1.
                if ((row + column + 2) % 2 != parity) continue;
                const Saved placed(cr, {column * kHalf, row * kHalf});
                (parity == 0 ? rug.motif : rug.filler)(cr, rug.yarn);
            }
        }
    }
    // Twice over, for a pile coarser than the table's cloth.
    SetSpeckle(cr);
    cairo_paint(cr);
    cairo_paint(cr);
}

}  // namespace

void AddRugs(Catalogue& catalogue) {
    for (const Rug& rug : kRugs) {
        // Added without centring, since PaintRug counts from the tile's corner. The reference is
        // to kRugs, which lives as long as the program.
        catalogue.Add(rug.name, {kSide, kSide}, [&rug](cairo_t* cr) { PaintRug(cr, rug); });
    }
}

}  // namespace art
