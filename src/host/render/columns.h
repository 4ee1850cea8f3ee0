#pragma once

namespace host {

/// An upright band of a picture, in shares of its width.
struct Columns {
    float left = 0;
    float right = 1;

    float Width() const { return right - left; }
    bool Contains(const Columns& other) const { return left <= other.left && other.right <= right; }
    bool operator==(const Columns&) const = default;
};

}  // namespace host
