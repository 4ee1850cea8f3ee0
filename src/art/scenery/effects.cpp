/*
 * Paints gold signs, and white particles whose colour comes later from a tint. GoldSign takes a
 * function that only traces an outline, and inks it as shadow, face and rim. The soft particles
 * are radial gradients that end in full transparency, because cairo_paint covers the whole picture
 * and would otherwise fill its corners.
 */
#include "art/interface/palette.h"
#include "art/motifs.h"
#include "art/scenery/scenery.h"
#include "art/suits.h"

namespace art {
namespace {

/// Fills what `shape` traces with gold, over a soft shadow.
void GoldSign(cairo_t* cr, void (*shape)(cairo_t*), double reach) {
    // The shape is traced twice, because the shadow has a cairo context of its own; `shape` must
    // therefore leave its path unpainted.
    Blurred(cr, 4, [&](cairo_t* pen) {
        shape(pen);
        FillAndStroke(pen, kBlack.Faded(0.6), kBlack.Faded(0.6), 4);
    });
    shape(cr);
    SetLinear(cr, {0, -reach}, {0, reach}, {{0, Rgb(0xfff3b8)}, {0.45, hue::kGold}, {1, Rgb(0xc8920e)}});
    // Keeps the path for the rim that follows.
    cairo_fill_preserve(cr);
    Stroke(cr, Rgb(0x6b4a06), 1.2);
}

void ArrowUp(cairo_t* cr) {
    Path(cr, "M0-22L22 2H9V21H-9V2H-22Z");
}

/// Two arrows that chase each other anticlockwise, the way the icon spins.
void ChasingArrows(cairo_t* cr) {
    constexpr double kRadius = 52;
    // One arrow is traced and repeated half a turn on: out along the outer arc, and back along a
    // smaller one whose centre is shifted by (3, -2), so that the tail tapers.
    Radially(cr, 2, 0, [&](int) {
        Path(cr, "M-28-45L3-74V-61");
        cairo_arc(cr, 0, 0, kRadius + 9, Radians(-87), Radians(40));
        cairo_arc_negative(cr, 3, -2, kRadius - 8, Radians(22), Radians(-90));
        cairo_line_to(cr, 3, -30);
        cairo_close_path(cr);
    });
}

void PaintRefresh(cairo_t* cr) {
    // Evenly dark out to 0.6 * 88 = 52.8, then fading.
    SetRadial(cr, {}, 88, {{0.6, kBlack.Faded(0.6)}, {1, kBlack.Faded(0)}});
    cairo_paint(cr);
    GoldSign(cr, ChasingArrows, 70);
    Radially(cr, 4, 0, [&](int i) { SuitMark(cr, SuitInTurn(i), {0, -16}, 19); });
    Fill(cr, kWhite);
}

// The particles are white, to be tinted.

void PaintDust(cairo_t* cr) {
    constexpr int kWisps = 9;
    for (int i = 0; i < kWisps; ++i) {
        // The wisps stand 40 degrees apart, at uneven distances, so the puff has no clear outline.
        const Saved wisp(cr, Around({}, 4 + 9 * Hash(i, 0), 360.0 * i / kWisps));
        Halo(cr, {}, 12 + 6 * Hash(i, 1), kWhite.Faded(0.3));
    }
}

void PaintRipple(cairo_t* cr) {
    // The crest lies at 0.93 * 63 = 58.6, and the ring is clear again at 63, just inside the half
    // side of 64.
    SetRadial(cr, {}, 63,
              {{0.45, kWhite.Faded(0)}, {0.86, kWhite.Faded(0.22)}, {0.93, kWhite}, {1, kWhite.Faded(0)}});
    cairo_paint(cr);
}

/// A far light out of focus.
void PaintGlow(cairo_t* cr) {
    SetRadial(cr, {}, 47, {{0, kWhite.Faded(0.7)}, {0.62, kWhite.Faded(0.6)}, {1, kWhite.Faded(0)}});
    cairo_paint(cr);
}

}  // namespace

void AddEffects(Catalogue& catalogue) {
    AddCentered(catalogue, "Scenery/arrow", {64, 64}, [](cairo_t* cr) { GoldSign(cr, ArrowUp, 22); });
    AddCentered(catalogue, "Scenery/refresh", {176, 176}, PaintRefresh);
    AddCentered(catalogue, "Scenery/sparkle", {48, 48}, [](cairo_t* cr) { Sparkle(cr, {}, 23); });
    AddCentered(catalogue, "Scenery/dust", {64, 64}, PaintDust);
    AddCentered(catalogue, "Scenery/trail", {64, 64}, [](cairo_t* cr) { Halo(cr, {}, 32, kWhite.Faded(1)); });
    AddCentered(catalogue, "Scenery/ripple", {128, 128}, PaintRipple);
    AddCentered(catalogue, "Scenery/glow", {96, 96}, PaintGlow);
}

}  // namespace art
