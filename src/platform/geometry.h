#pragma once

#include <cmath>
#include <concepts>

namespace platform {

/// Layout mixes whole pixels and fractions freely, so points and rectangles take any kind of number.
template <typename T>
concept Number = std::integral<T> || std::floating_point<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto atX, Number auto atY)
        : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::hypot(x, y); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto top, Number auto across, Number auto down)
        : x(static_cast<float>(left)),
          y(static_cast<float>(top)),
          width(static_cast<float>(across)),
          height(static_cast<float>(down)) {}

    /// A rectangle of no size: a label in it overflows about the point by its alignment.
    static constexpr Rect At(Vec2 point) { return {point.x, point.y, 0, 0}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr bool operator==(const Rect&) const = default;

    /// The same area with a width and height that are not negative.
    Rect Normalized() const;
    /// The right and bottom edges are outside.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
};

/// What two rectangles without negative sides share; it has no area if they lie apart.
Rect Intersection(const Rect& one, const Rect& other);
/// The smallest rectangle that holds both; one without width adds nothing.
Rect Union(const Rect& one, const Rect& other);
/// Larger by `by` on every side.
Rect Grown(const Rect& rect, float by);

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine Translation(Vec2 by);
    static Affine Scaling(Vec2 factor, Vec2 pivot = {});
    /// From the x axis towards the y axis: clockwise on the screen, anticlockwise in the world.
    static Affine Rotation(float degrees, Vec2 pivot = {});

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    Vec2 Apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around a mapped rectangle.
    Rect Bounds(const Rect& rect) const;
    /// Of a map that collapses the plane, this gives points that lie in no rectangle.
    Affine Inverse() const;
};

}  // namespace platform
