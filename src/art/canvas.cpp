#include "art/canvas.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {
namespace {

Box Extents(cairo_t* cr, decltype(cairo_path_extents)& measure) {
    double left = 0, top = 0, right = 0, bottom = 0;
    measure(cr, &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

/// Follows SVG path data on a Cairo context.
class PathReader {
public:
    PathReader(cairo_t* cr, std::string_view data) : cr_(cr), rest_(data) {}

    void Trace() {
        char command = 0;
        while (SkipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = rest_.front();
                rest_.remove_prefix(1);
            }
            Follow(command);
            // Further pairs after a move are lines; nothing may follow a close without a new command.
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
            if (command == 'Z' || command == 'z') command = 0;
        }
    }

private:
    void Follow(char command) {
        origin_ = std::islower(command) ? pen_ : Point{};
        switch (std::toupper(command)) {
            case 'M': start_ = handle_ = pen_ = NextPoint(); return cairo_move_to(cr_, pen_.x, pen_.y);
            case 'L': return Line(NextPoint());
            case 'H': return Line({origin_.x + NextNumber(), pen_.y});
            case 'V': return Line({pen_.x, origin_.y + NextNumber()});
            case 'C': return Cubic(NextPoint());
            case 'S': return Cubic({2 * pen_.x - handle_.x, 2 * pen_.y - handle_.y});
            case 'Q': return Quadratic();
            case 'Z': handle_ = pen_ = start_; return cairo_close_path(cr_);
            default: throw std::invalid_argument("bad path command before " + std::string(rest_));
        }
    }

    void Line(Point to) {
        handle_ = pen_ = to;
        cairo_line_to(cr_, to.x, to.y);
    }

    void Cubic(Point first) {
        handle_ = NextPoint();
        pen_ = NextPoint();
        cairo_curve_to(cr_, first.x, first.y, handle_.x, handle_.y, pen_.x, pen_.y);
    }

    void Quadratic() {
        const Point from = pen_;
        const Point pull = NextPoint();
        handle_ = pen_ = NextPoint();
        cairo_curve_to(cr_, (from.x + 2 * pull.x) / 3, (from.y + 2 * pull.y) / 3, (pen_.x + 2 * pull.x) / 3,
                       (pen_.y + 2 * pull.y) / 3, pen_.x, pen_.y);
    }

    bool SkipSeparators() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n"), rest_.size()));
        return !rest_.empty();
    }

    double NextNumber() {
        SkipSeparators();
        double number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc{}) throw std::invalid_argument("bad path number at " + std::string(rest_));
        rest_.remove_prefix(end - rest_.data());
        return number;
    }

    Point NextPoint() { return {origin_.x + NextNumber(), origin_.y + NextNumber()}; }

    cairo_t* cr_;
    std::string_view rest_;
    Point pen_, start_, handle_, origin_;
};

/// Averages each of `count` bytes, `step` apart, with its neighbours up to `reach` away.
void BlurLine(unsigned char* first, int count, std::ptrdiff_t step, int reach, std::vector<int>& sums) {
    sums.resize(count + 1);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * step];
    const int span = 2 * reach + 1;
    for (int i = 0; i < count; ++i) {
        const int sum = sums[std::min(i + reach + 1, count)] - sums[std::max(i - reach, 0)];
        first[i * step] = static_cast<unsigned char>((sum + reach) / span);
    }
}

/// Three box blurs come close to a Gaussian.
void BlurSurface(cairo_surface_t* surface, int reach) {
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

void Path(cairo_t* cr, std::string_view data) {
    PathReader(cr, data).Trace();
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
    const Sheet sheet(ClipBounds(cr).Inset(-2 * radius), kSheetPixelsPerRadius / radius, draw);
    BlurSurface(sheet.surface.get(), kReach);
    sheet.LayOn(cr);
}

void PaintUpright(cairo_t* cr, Box area, const std::function<void(cairo_t*)>& draw) {
    constexpr double kFineness = 1.5;
    Sheet(area, kFineness * PixelsPerUnit(cr), draw).LayOn(cr);
}

double Hash(int x, int y, int seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1U ^
                         static_cast<std::uint32_t>(y) * 0x85ebca77U ^
                         static_cast<std::uint32_t>(seed) * 0xc2b2ae3dU;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
    bits = (bits ^ bits >> 12) * 0x297a2d39U;
    return (bits ^ bits >> 15) / 4294967296.0;
}

double Noise(double x, double y, int seed) {
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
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
