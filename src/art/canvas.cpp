/*
 * Puts shapes, paints, blurs and noise on top of a Cairo context. Shape functions only extend the
 * current path, and Fill, Stroke and their kin then consume it, so a caller builds first and
 * paints after. Cairo keeps the path outside its saved state, so a shape can undo its own
 * transform and the points stay. Blurred and PaintUpright go through Sheet, which runs the
 * caller's drawing on a surface of its own and lays the result on the canvas.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/svg_reading.h"

namespace art {
namespace {

Box Extents(cairo_t* cr, decltype(cairo_path_extents)& measure) {
    double left = 0, top = 0, right = 0, bottom = 0;
    measure(cr, &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

/// An arc of a path, from the current point to `end`, as SVG describes it by its end points.
void ArcTo(cairo_t* cr, Point radii, double degrees, bool large, bool sweep, Point end) {
    Point start;
    cairo_get_current_point(cr, &start.x, &start.y);
    radii = {std::abs(radii.x), std::abs(radii.y)};
    // An arc back to its own start draws nothing; leaving here also keeps `across` below from
    // being zero.
    if (start.x == end.x && start.y == end.y) return;
    if (radii.x == 0 || radii.y == 0) return cairo_line_to(cr, end.x, end.y);
    const double turn = Radians(degrees);
    const double cos = std::cos(turn);
    const double sin = std::sin(turn);
    const Point half{(start.x - end.x) / 2, (start.y - end.y) / 2};
    const Point turned{cos * half.x + sin * half.y, -sin * half.x + cos * half.y};
    // Radii too small to reach are scaled up until they just do.
    const double reach = std::pow(turned.x / radii.x, 2) + std::pow(turned.y / radii.y, 2);
    // With radii of 1 and ends 4 apart, half the chord is 2, reach is 4 and both radii double to
    // 2.
    if (reach > 1) radii = {radii.x * std::sqrt(reach), radii.y * std::sqrt(reach)};
    const double rx2 = radii.x * radii.x;
    const double ry2 = radii.y * radii.y;
    const double across = rx2 * turned.y * turned.y + ry2 * turned.x * turned.x;
    // After scaling up, the difference should be zero, but rounding can take it just below, and
    // the root of that would be NaN.
    double factor = std::sqrt(std::max(0.0, (rx2 * ry2 - across) / across));
    // Two ellipses of these radii pass through both ends; equal flags choose the centre on the
    // other side of the chord.
    if (large == sweep) factor = -factor;
    const Point centerTurned{factor * radii.x * turned.y / radii.y, -factor * radii.y * turned.x / radii.x};
    const Point center{cos * centerTurned.x - sin * centerTurned.y + (start.x + end.x) / 2,
                       sin * centerTurned.x + cos * centerTurned.y + (start.y + end.y) / 2};
    const double from =
        std::atan2((turned.y - centerTurned.y) / radii.y, (turned.x - centerTurned.x) / radii.x);
    double to = std::atan2((-turned.y - centerTurned.y) / radii.y, (-turned.x - centerTurned.x) / radii.x);
    // atan2 stays within half a turn of zero, so the end may need a full turn to lie ahead of the
    // start: clockwise from 3 to -3 becomes 3 to about 3.28.
    if (sweep && to < from) to += 2 * kPi;
    if (!sweep && to > from) to -= 2 * kPi;
    EllipseArc(cr, center, radii, turn, from, to, sweep);
}

/// Averages each of `count` bytes, `step` apart, with its neighbours up to `reach` away.
void BlurLine(unsigned char* first, int count, std::ptrdiff_t step, int reach, std::vector<int>& sums) {
    sums.resize(count + 1);
    // sums[i] holds the total of the first i bytes, and sums[0] stays zero when the vector is
    // reused. All sums are taken before a byte is overwritten, so the line can be blurred in
    // place.
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * step];
    const int span = 2 * reach + 1;
    for (int i = 0; i < count; ++i) {
        // Near the ends the window is cut short but still divided by the full span, so what lies
        // outside counts as zero. Adding reach rounds to the nearest: with reach 2, a sum of 13
        // gives 15 / 5 = 3.
        const int sum = sums[std::min(i + reach + 1, count)] - sums[std::max(i - reach, 0)];
        first[i * step] = static_cast<unsigned char>((sum + reach) / span);
    }
}

/// Three box blurs come close to a Gaussian.
void BlurSurface(cairo_surface_t* surface, int reach) {
    // Cairo must finish its own drawing before the bytes are touched, and be told through
    // cairo_surface_mark_dirty afterwards that they changed.
    cairo_surface_flush(surface);
    unsigned char* bytes = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    std::vector<int> sums;
    for (int pass = 0; pass < 3; ++pass) {
        for (int line = 0; line < height * 4; ++line) {
            BlurLine(bytes + line / 4 * stride + line % 4, width, 4, reach, sums);
        }
        for (int line = 0; line < width * 4; ++line) BlurLine(bytes + line, height, stride, reach, sums);
    }
    cairo_surface_mark_dirty(surface);
}

/// A part of the canvas that is painted aside, with `scale` pixels to a unit.
struct Sheet {
    // The extra pixel each way covers the fraction that the cast cuts off. The surface's size is
    // worked out from area and scale, so those members must stay declared before it.
    Sheet(Box part, double pixelsPerUnit, const std::function<void(cairo_t*)>& draw)
        : area(part),
          scale(pixelsPerUnit),
          surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width * scale) + 1,
                                             static_cast<int>(area.height * scale) + 1)) {
        const Context pen(cairo_create(surface.get()));
        cairo_scale(pen.get(), scale, scale);
        cairo_translate(pen.get(), -area.x, -area.y);
        draw(pen.get());
    }

    void LayOn(cairo_t* cr) const {
        const Saved saved(cr, {area.x, area.y}, 0, 1 / scale);
        cairo_set_source_surface(cr, surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
    }

    Box area;
    double scale;
    Surface surface;
};

}  // namespace

Surface SurfaceOver(Image& image) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                       image.width * 4));
}

Saved::Saved(cairo_t* cr, Point origin, double degrees, double scale) : Saved(cr) {
    cairo_translate(cr, origin.x, origin.y);
    cairo_rotate(cr, Radians(degrees));
    cairo_scale(cr, scale, scale);
}

Box PathBounds(cairo_t* cr) {
    return Extents(cr, cairo_path_extents);
}

Box ClipBounds(cairo_t* cr) {
    return Extents(cr, cairo_clip_extents);
}

// Measures a unit step along x after the transform, so turning has no effect: a scale of 2 turned
// by 90 degrees gives (0, 2), which is still 2 long.
double PixelsPerUnit(cairo_t* cr) {
    double x = 1, y = 0;
    cairo_user_to_device_distance(cr, &x, &y);
    return std::hypot(x, y);
}

void SetInk(cairo_t* cr, Ink ink) {
    cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a);
}

void SetGradient(cairo_t* cr, const Pattern& gradient, std::initializer_list<Stop> stops) {
    for (const auto& [offset, ink] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient.get(), offset, ink.r, ink.g, ink.b, ink.a);
    }
    // Cairo takes its own reference, so the temporary pattern of SetLinear or SetRadial may be
    // released as soon as this returns.
    cairo_set_source(cr, gradient.get());
}

void SetLinear(cairo_t* cr, Point from, Point to, std::initializer_list<Stop> stops) {
    SetGradient(cr, Pattern(cairo_pattern_create_linear(from.x, from.y, to.x, to.y)), stops);
}

void SetRadial(cairo_t* cr, Point center, double radius, std::initializer_list<Stop> stops) {
    SetGradient(cr, Pattern(cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, radius)),
                stops);
}

void Circle(cairo_t* cr, Point center, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, center.x, center.y, radius, 0, 2 * kPi);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, Point center, double radiusX, double radiusY) {
    // The transform is undone before the path is stroked, so the line keeps an even width around
    // the ellipse. Neither radius may be zero, since Cairo refuses such a scale.
    const Saved saved(cr, center);
    cairo_scale(cr, radiusX, radiusY);
    Circle(cr, {}, 1);
}

void RoundedBox(cairo_t* cr, Box box, double radius) {
    const Box inner = box.Inset(radius);
    cairo_new_sub_path(cr);
    cairo_arc(cr, inner.x + inner.width, inner.y, radius, -kPi / 2, 0);
    cairo_arc(cr, inner.x + inner.width, inner.y + inner.height, radius, 0, kPi / 2);
    cairo_arc(cr, inner.x, inner.y + inner.height, radius, kPi / 2, kPi);
    cairo_arc(cr, inner.x, inner.y, radius, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void Polygon(cairo_t* cr, std::initializer_list<Point> corners) {
    cairo_new_sub_path(cr);
    for (const Point corner : corners) cairo_line_to(cr, corner.x, corner.y);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, Point center, int points, double outerRadius, double innerRadius) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const Point corner = Around(center, i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / points);
        cairo_line_to(cr, corner.x, corner.y);
    }
    cairo_close_path(cr);
}

void EllipseArc(cairo_t* cr, Point center, Point radii, double turn, double from, double to, bool clockwise) {
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, center.x, center.y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, radii.x, radii.y);
    (clockwise ? cairo_arc : cairo_arc_negative)(cr, 0, 0, 1, from, to);
    cairo_set_matrix(cr, &saved);
}

void Path(cairo_t* cr, std::string_view data) {
    // ReadPath has to hand over absolute coordinates and put every drawing command as M, L, C, Q
    // or A, because whatever else arrives here closes the figure.
    for (const svg::PathStep& step : svg::ReadPath(data)) {
        const std::vector<double>& v = step.values;
        switch (step.command) {
            case 'M': cairo_move_to(cr, v[0], v[1]); break;
            case 'L': cairo_line_to(cr, v[0], v[1]); break;
            case 'C': cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]); break;
            case 'Q': {
                Point from;
                cairo_get_current_point(cr, &from.x, &from.y);
                // The cubic curve that is the same, with handles two thirds of the way to the control point.
                const auto third = [](double end, double control) { return (end + 2 * control) / 3; };
                // From 0 to 6 with the control point at 3, the handles fall on 2 and 4.
                cairo_curve_to(cr, third(from.x, v[0]), third(from.y, v[1]), third(v[2], v[0]),
                               third(v[3], v[1]), v[2], v[3]);
                break;
            }
            case 'A': ArcTo(cr, {v[0], v[1]}, v[2], v[3] != 0, v[4] != 0, {v[5], v[6]}); break;
            default: cairo_close_path(cr);
        }
    }
}

Point Around(Point center, double radius, double degrees) {
    return {center.x + radius * std::sin(Radians(degrees)), center.y - radius * std::cos(Radians(degrees))};
}

void Fill(cairo_t* cr, Ink ink) {
    SetInk(cr, ink);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, Ink ink, double width) {
    SetInk(cr, ink);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Stroke(cr, width);
}

void Stroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void FillAndStroke(cairo_t* cr, Ink fill, Ink line, double width) {
    SetInk(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, line, width);
}

void FillDownward(cairo_t* cr, std::initializer_list<Stop> stops) {
    const Box bounds = PathBounds(cr);
    SetLinear(cr, {0, bounds.y}, {0, bounds.y + bounds.height}, stops);
    cairo_fill(cr);
}

void Flood(cairo_t* cr, Ink ink) {
    SetInk(cr, ink);
    cairo_paint(cr);
}

void Blurred(cairo_t* cr, double radius, const std::function<void(cairo_t*)>& draw) {
    // A wide blur has no fine detail, so it is made on a coarse sheet and stretched.
    constexpr int kReach = 2;
    constexpr double kSheetPixelsPerRadius = 5;
    // The margin lets shapes just outside the clip still cast into it. A radius of 10 gives half a
    // pixel per unit, so the radius spans 5 pixels; three passes of reach 2 spread 6 pixels,
    // within the margin's 10. The radius must be above zero.
    const Sheet sheet(ClipBounds(cr).Inset(-2 * radius), kSheetPixelsPerRadius / radius, draw);
    BlurSurface(sheet.surface.get(), kReach);
    sheet.LayOn(cr);
}

void PaintUpright(cairo_t* cr, Box area, const std::function<void(cairo_t*)>& draw) {
    constexpr double kFineness = 1.5;
    Sheet(area, kFineness * PixelsPerUnit(cr), draw).LayOn(cr);
}

double Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, which makes the result the same everywhere,
    // negative coordinates included. Dividing by 2 to the 32nd keeps it below 1.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1U ^
                         static_cast<std::uint32_t>(y) * 0x85ebca77U ^
                         static_cast<std::uint32_t>(seed) * 0xc2b2ae3dU;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
    bits = (bits ^ bits >> 12) * 0x297a2d39U;
    return (bits ^ bits >> 15) / 4294967296.0;
}

double Noise(double x, double y, int seed) {
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    // A bare cast would take -0.5 to 0 and leave a negative share; floor gives column -1 and a
    // share of 0.5.
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const double across = smooth(x - column);
    const auto alongRow = [&](int at) {
        const double left = Hash(column, at, seed);
        return left + (Hash(column + 1, at, seed) - left) * across;
    };
    const double upper = alongRow(row);
    return upper + (alongRow(row + 1) - upper) * smooth(y - row);
}

}  // namespace art
