/*
 * Draws hands, touch rings, motion arrows and medals straight onto the caller's context. The hand
 * and the phone are SVG drawings recoloured by a style sheet for the skin, while the arrow's
 * outline is computed from a curve. Rings and arrows get a dark outline before their own colour,
 * which keeps them distinct on any background.
 */
#include "art/interface/props.h"

#include <cmath>

#include "art/catalogue.h"
#include "art/interface/palette.h"
#include "art/interface/round_button.h"
#include "art/lettering.h"
#include "art/svg.h"

namespace art {
namespace {

// Both sheets set the same gradient and line classes; the gloved one also hides nails and creases.
// The views point at string literals, so they outlive the call.
std::string_view StyleSheet(Skin skin) {
    constexpr std::string_view kBare =
        ".light{stop-color:#ffdfc2}.mid{stop-color:#f0bb94}.shade{stop-color:#cf8c66}"
        ".line{stroke:#7d4428;stroke-width:1.4px}";
    constexpr std::string_view kGloved =
        ".light{stop-color:#fff}.mid{stop-color:#f3f4f7}.shade{stop-color:#c2c7d1}"
        ".line{stroke:#23262d;stroke-width:3px}.nail,.crease{display:none}";
    return skin == Skin::kBare ? kBare : kGloved;
}

constexpr Ink kOutline = kBlack.Faded(0.45);

/// The point `aside` to the left of the arrow's spine, `share` of the way along it.
Point Beside(const MotionArrow& arrow, double share, double aside) {
    // Interpolating twice gives a point on the quadratic Bézier curve with `bend` as its control
    // point, and the line from `behind` to `ahead` is its tangent there.
    const auto between = [&](Point a, Point b) {
        return Point{std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)};
    };
    const Point behind = between(arrow.from, arrow.bend);
    const Point ahead = between(arrow.bend, arrow.to);
    const Point spine = between(behind, ahead);
    const double heading = std::atan2(ahead.y - behind.y, ahead.x - behind.x);
    // With y pointing down, a heading of 0 moves a positive `aside` upward, which is left of the
    // direction of travel.
    return {spine.x + aside * std::sin(heading), spine.y - aside * std::cos(heading)};
}

void TraceArrow(cairo_t* cr, const MotionArrow& arrow) {
    constexpr int kSteps = 16;
    const double lastLeg = 2 * std::hypot(arrow.to.x - arrow.bend.x, arrow.to.y - arrow.bend.y);
    // The curve's speed at its end is `lastLeg`, so this starts the head about 2.1 widths before
    // the tip. `bend` must lie more than 1.05 widths from `to`, or the neck falls before the
    // start.
    const double neck = 1 - 2.1 * arrow.width / lastLeg;
    const auto lineTo = [&](double share, double aside) {
        const Point point = Beside(arrow, share, aside * arrow.width);
        cairo_line_to(cr, point.x, point.y);
    };
    const auto halfWidth = [](int step) { return 0.08 + 0.42 * step / kSteps; };
    // Leaves no current point, so the first cairo_line_to starts the outline instead of joining it
    // to an earlier shape.
    cairo_new_sub_path(cr);
    for (int step = 0; step <= kSteps; ++step) lineTo(neck * step / kSteps, halfWidth(step));
    lineTo(neck, 1.3);
    lineTo(1, 0);
    lineTo(neck, -1.3);
    for (int step = kSteps; step >= 0; --step) lineTo(neck * step / kSteps, -halfWidth(step));
    cairo_close_path(cr);
}

}  // namespace

void DrawPointingHand(cairo_t* cr, Pose pose, Skin skin) {
    const Saved saved(cr, pose.at, pose.degrees, pose.scale);
    // The box starts 60 left of and 10 above the origin, which puts the fingertip on `pose.at`.
    DrawSvg(cr, "interface/hand.svg", {-60, -10, 140, 180}, StyleSheet(skin));
}

void DrawHeldPhone(cairo_t* cr, Pose pose, Skin skin) {
    const Saved saved(cr, pose.at, pose.degrees, pose.scale);
    DrawSvg(cr, "interface/phone.svg", {-60, -145, 120, 165}, StyleSheet(skin));
}

void DrawTouchRings(cairo_t* cr, Point center, double radius, int rings, Ink ink) {
    const double width = 1.2 + radius * 0.07;
    for (int ring = 0; ring < rings; ++ring) {
        // Factors run 1, 0.62, 0.24; a fourth ring would have a negative radius, so `rings` may be
        // at most 3.
        const double ringRadius = radius * (1 - 0.38 * ring);
        Circle(cr, center, ringRadius);
        Stroke(cr, kOutline, width + 1.6);
        Circle(cr, center, ringRadius);
        Stroke(cr, ink, width);
    }
}

void DrawMotionArrow(cairo_t* cr, const MotionArrow& arrow) {
    TraceArrow(cr, arrow);
    Stroke(cr, kOutline, 2.4);
    TraceArrow(cr, arrow);
    // The fill covers the inner half of the 2.4 stroke and leaves 1.2 of outline showing.
    SetLinear(cr, arrow.from, arrow.to, {{0, hue::kGold.Darker(0.15)}, {1, hue::kGold.Lighter(0.35)}});
    cairo_fill(cr);
}

void DrawMedal(cairo_t* cr, Point center, double size, const Medal& medal) {
    DrawRoundButton(cr, {center.x - size / 2, center.y - size / 2, size, size}, {Enamel(medal.ink)});
    Text(cr, medal.text, {center.x, center.y - size * 0.015}, {.size = size * 0.46});
    Fill(cr, kWhite);
}

}  // namespace art
