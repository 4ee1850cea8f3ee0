/*
 * Does the plane geometry behind layout, hit tests and drawing. Contains and Overlaps normalize
 * mirrored rectangles themselves, while Intersection and Union rely on sides that are not
 * negative. Scaling and rotation are built about the origin and moved to their pivot by composing
 * maps, which applies the right-hand one first.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <limits>

#include "platform/maths.h"

namespace platform {
namespace {

// Moves the pivot to the origin, maps, and moves back, so the pivot stays put. Scaling by 2 about
// x = 10 takes 15 to 5, then 10, then 20.
Affine About(Vec2 pivot, const Affine& map) {
    return Affine::Translation(pivot) * map * Affine::Translation(pivot * -1);
}

}  // namespace

Rect Rect::Normalized() const {
    return {std::min(x, Right()), std::min(y, Bottom()), std::abs(width), std::abs(height)};
}

bool Rect::Contains(Vec2 point) const {
    const Rect area = Normalized();
    return point.x >= area.x && point.x < area.Right() && point.y >= area.y && point.y < area.Bottom();
}

bool Rect::Overlaps(const Rect& other) const {
    const Rect one = Normalized();
    const Rect two = other.Normalized();
    // The comparisons are strict, so rectangles that merely share an edge do not overlap, yet one
    // of no size strictly inside another does.
    return one.x < two.Right() && two.x < one.Right() && one.y < two.Bottom() && two.y < one.Bottom();
}

Rect Intersection(const Rect& one, const Rect& other) {
    const float left = std::max(one.x, other.x);
    const float top = std::max(one.y, other.y);
    return {left, top, std::max(std::min(one.Right(), other.Right()) - left, 0.0f),
            std::max(std::min(one.Bottom(), other.Bottom()) - top, 0.0f)};
}

Rect Union(const Rect& one, const Rect& other) {
    // Only the width is tested, so a union can be gathered starting from a default Rect.
    if (one.width <= 0) return other;
    if (other.width <= 0) return one;
    const float left = std::min(one.x, other.x);
    const float top = std::min(one.y, other.y);
    return {left, top, std::max(one.Right(), other.Right()) - left,
            std::max(one.Bottom(), other.Bottom()) - top};
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

Affine Affine::Translation(Vec2 by) {
    return {1, 0, 0, 1, by.x, by.y};
}

Affine Affine::Scaling(Vec2 factor, Vec2 pivot) {
    return About(pivot, {factor.x, 0, 0, factor.y, 0, 0});
}

Affine Affine::Rotation(float degrees, Vec2 pivot) {
    const float radians = std::fmod(degrees, 360.0f) * kRadiansPerDegree;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return About(pivot, {cosine, sine, -sine, cosine, 0, 0});
}

Affine Affine::operator*(const Affine& inner) const {
    // The inner offset goes through the whole outer map, its translation included; the other four
    // terms combine without any offset.
    const Vec2 origin = Apply({inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
}

Rect Affine::Bounds(const Rect& rect) const {
    // The absolute values keep the size from going negative under mirroring. A 4 by 2 rectangle
    // turned by 90 degrees gets about 2 by 4.
    return Rect::Around(Apply(rect.Center()), {std::abs(a * rect.width) + std::abs(c * rect.height),
                                               std::abs(b * rect.width) + std::abs(d * rect.height)});
}

Affine Affine::Inverse() const {
    const float determinant = a * d - b * c;
    // Every point is sent to the largest float, which is not left of any ordinary right edge, so a
    // control zoomed to 0 cannot be pressed.
    if (determinant == 0) return {0, 0, 0, 0, std::numeric_limits<float>::max(), 0};
    const Affine linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The offset is undone before the linear part: for x doubled and then moved by 10, 30 goes to
    // 20 and then 10.
    return linear * Translation({-tx, -ty});
}

}  // namespace platform
