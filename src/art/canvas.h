#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string_view>

#include "art/pictures.h"

/// What all painters share: colours, shapes, gradients, soft shadows and noise, on top of Cairo.
namespace art {

inline constexpr double kPi = std::numbers::pi;

constexpr double Radians(double degrees) {
    return degrees * kPi / 180;
}

struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Point Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Box Inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

/// All of a picture.
constexpr Box Whole(Size size) {
    return {0, 0, size.width, size.height};
}

/// A colour with straight alpha, each channel 0 to 1.
struct Ink {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Ink Faded(double alpha) const { return {r, g, b, a * alpha}; }
    constexpr Ink Mixed(Ink to, double share) const {
        return {r + (to.r - r) * share, g + (to.g - g) * share, b + (to.b - b) * share,
                a + (to.a - a) * share};
    }
    constexpr Ink Lighter(double share) const { return Mixed({1, 1, 1, a}, share); }
    constexpr Ink Darker(double share) const { return Mixed({0, 0, 0, a}, share); }
    /// As the eye sees it, 0 to 1.
    constexpr double Brightness() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
};

constexpr Ink Rgb(std::uint32_t hex, double alpha = 1) {
    return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, alpha};
}

/// For an image that is computed pixel by pixel. The ink's alpha is ignored.
constexpr std::uint32_t OpaquePixel(Ink ink) {
    const auto byte = [](double channel) { return static_cast<std::uint32_t>(channel * 255); };
    return 0xff000000 | byte(ink.r) << 16 | byte(ink.g) << 8 | byte(ink.b);
}

inline constexpr Ink kWhite = Rgb(0xffffff);
inline constexpr Ink kBlack = Rgb(0x000000);

struct CairoRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};
using Context = std::unique_ptr<cairo_t, CairoRelease>;
using Surface = std::unique_ptr<cairo_surface_t, CairoRelease>;
using Pattern = std::unique_ptr<cairo_pattern_t, CairoRelease>;
using PathCopy = std::unique_ptr<cairo_path_t, CairoRelease>;

/// A surface on the pixels of `image`, which must outlive it.
Surface SurfaceOver(Image& image);

/// Puts the transform, clip and source back at the end of its scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr); }
    /// Also moves the origin to `origin`, then turns clockwise and scales about it.
    Saved(cairo_t* cr, Point origin, double degrees = 0, double scale = 1);
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

// Measures, in the units in force.

Box PathBounds(cairo_t* cr);
Box ClipBounds(cairo_t* cr);
/// How many pixels of the surface one unit covers.
double PixelsPerUnit(cairo_t* cr);

// Sources.

struct Stop {
    double offset;
    Ink ink;
};

void SetInk(cairo_t* cr, Ink ink);
void SetGradient(cairo_t* cr, const Pattern& gradient, std::initializer_list<Stop> stops);
void SetLinear(cairo_t* cr, Point from, Point to, std::initializer_list<Stop> stops);
void SetRadial(cairo_t* cr, Point center, double radius, std::initializer_list<Stop> stops);

// Shapes: each adds to the current path.

void Circle(cairo_t* cr, Point center, double radius);
void Ellipse(cairo_t* cr, Point center, double radiusX, double radiusY);
void RoundedBox(cairo_t* cr, Box box, double radius);
void Polygon(cairo_t* cr, std::initializer_list<Point> corners);
/// A star with one point straight up.
void Star(cairo_t* cr, Point center, int points, double outerRadius, double innerRadius);
/// Part of an ellipse about `center`, turned by `turn` radians, from angle `from` to `to`, clockwise or the
/// other way round.
void EllipseArc(cairo_t* cr, Point center, Point radii, double turn, double from, double to, bool clockwise);
/// SVG path data: any of its commands, absolute or relative.
void Path(cairo_t* cr, std::string_view data);

/// The point at `radius` from `center`, `degrees` clockwise from straight up.
Point Around(Point center, double radius, double degrees);

// Each uses up the current path.

void Fill(cairo_t* cr, Ink ink);
/// With round caps and joins.
void Stroke(cairo_t* cr, Ink ink, double width);
/// With the source, caps and joins in force.
void Stroke(cairo_t* cr, double width);
void FillAndStroke(cairo_t* cr, Ink fill, Ink line, double width);
/// A gradient from the top of the path to its foot.
void FillDownward(cairo_t* cr, std::initializer_list<Stop> stops);

/// Covers the whole clip.
void Flood(cairo_t* cr, Ink ink);

/// Paints what `draw` paints, blurred by about `radius`: for soft shadows and glows.
void Blurred(cairo_t* cr, double radius, const std::function<void(cairo_t*)>& draw);

/// Lets `draw` paint `area` on an upright sheet that is finer than the canvas, and lays that down as the
/// canvas is turned.
void PaintUpright(cairo_t* cr, Box area, const std::function<void(cairo_t*)>& draw);

// Noise that is the same on every machine, 0 to 1.

double Hash(int x, int y, int seed = 0);
/// Smooth, with features about one unit wide.
double Noise(double x, double y, int seed = 0);

}  // namespace art
