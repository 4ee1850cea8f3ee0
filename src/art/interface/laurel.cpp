/*
 * Draws a laurel branch as an arc with pairs of leaves along it and a single leaf at the tip. The
 * work is done in fixed coordinates of 48 by 108 and scaled to the caller's box, so a box of other
 * proportions distorts the leaves.
 */
#include "art/interface/laurel.h"

namespace art {
namespace {

// The branch is drawn in a box 48 x 108, its stem an arc of a circle.
constexpr Point kCenter{78, 60};
constexpr double kRadius = 59;
constexpr double kFootDegrees = 219;
constexpr double kTipDegrees = 311;
constexpr int kLeafPairs = 7;

/// A leaf folded along its rib, one half in the light.
void DrawLeaf(cairo_t* cr, Point base, double degrees, double scale, const Metal& metal) {
    const Saved saved(cr, base, degrees, scale);
    constexpr std::string_view kOutline = "M0 0 C-6 -5 -5.5 -14 0 -21 C5.5 -14 6 -5 0 0 Z";
    Path(cr, kOutline);
    // The outline goes under the fills, which leave just its outer half showing.
    Stroke(cr, metal.dark.Darker(0.4).Faded(0.8), 1.2);
    Path(cr, kOutline);
    FillDownward(cr, {{0, metal.mid}, {1, metal.mid.Mixed(metal.dark, 0.55)}});
    Path(cr, "M0 0 C-6 -5 -5.5 -14 0 -21 Z");
    FillDownward(cr, {{0, metal.light}, {1, metal.mid}});
}

}  // namespace

void DrawLaurelBranch(cairo_t* cr, Box box, const Metal& metal) {
    const Saved saved(cr, {box.x, box.y});
    cairo_scale(cr, box.width / 48, box.height / 108);
    // Angles here count clockwise from the top, as Around takes them, while Cairo counts from the
    // right, hence the 90 degrees less.
    cairo_arc(cr, kCenter.x, kCenter.y, kRadius, Radians(kFootDegrees - 90), Radians(kTipDegrees - 90));
    Stroke(cr, metal.mid, 1.8);
    DrawLeaf(cr, Around(kCenter, kRadius, kTipDegrees), kTipDegrees + 85, 0.8, metal);
    for (int pair = 0; pair < kLeafPairs; ++pair) {
        // The pairs run from 306 degrees near the tip down to 229.2, short of the foot at 219, and
        // grow from 0.76 to full scale.
        const double degrees = kTipDegrees - 5 - 12.8 * pair;
        const Point node = Around(kCenter, kRadius, degrees);
        const double scale = 0.76 + 0.04 * pair;
        DrawLeaf(cr, node, degrees + 90 - 30, scale, metal);
        DrawLeaf(cr, node, degrees + 90 + 42, scale * 0.92, metal);
    }
}

}  // namespace art
