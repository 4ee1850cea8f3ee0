/*
 * Works out from a picture's alpha where it hides what lies behind it and where it paints at all.
 * Three scans find the largest opaque rectangle, paint at the border and the bounds of the ink.
 * The areas are turned into shares of the sides, so they hold at whatever size the picture is
 * drawn.
 */
#include "host/render/opacity.h"

#include <algorithm>

namespace host {
namespace {

using platform::Rect;

/// Pictures are examined in squares of this many pixels.
constexpr int kBlock = 8;
// Out of 255. Fainter paint at the border does not count as a hard edge.
constexpr std::uint32_t kVisibleAlpha = 32;

std::uint32_t AlphaAt(const art::Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * image.width + x] >> 24;
}

/// With the pixels around it, which filtering mixes in.
bool IsBlockOpaque(const art::Image& image, int column, int row) {
    // One pixel more on each side, within the picture: block 1 covers pixels 8 to 15, and 7 to 16
    // are examined.
    const int right = std::min((column + 1) * kBlock + 1, image.width);
    const int bottom = std::min((row + 1) * kBlock + 1, image.height);
    for (int y = std::max(row * kBlock - 1, 0); y < bottom; ++y) {
        for (int x = std::max(column * kBlock - 1, 0); x < right; ++x) {
            if (AlphaAt(image, x, y) != 255) return false;
        }
    }
    return true;
}

/// In blocks.
Rect LargestOpaqueArea(const art::Image& image) {
    const int columns = (image.width + kBlock - 1) / kBlock;
    std::vector<int> opaqueAbove(columns);
    Rect best;
    for (int row = 0; row * kBlock < image.height; ++row) {
        for (int last = 0; last < columns; ++last) {
            opaqueAbove[last] = IsBlockOpaque(image, last, row) ? opaqueAbove[last] + 1 : 0;
            int height = opaqueAbove[last];
            for (int first = last; first >= 0 && height > 0; --first) {
                height = std::min(height, opaqueAbove[first]);
                const Rect area{first, row + 1 - height, last + 1 - first, height};
                if (area.width * area.height > best.width * best.height) best = area;
            }
        }
    }
    return best;
}

bool HasHardEdge(const art::Image& image) {
    std::uint32_t alpha = 0;
    for (int x = 0; x < image.width; ++x) {
        alpha = std::max({alpha, AlphaAt(image, x, 0), AlphaAt(image, x, image.height - 1)});
    }
    for (int y = 0; y < image.height; ++y) {
        alpha = std::max({alpha, AlphaAt(image, 0, y), AlphaAt(image, image.width - 1, y)});
    }
    return alpha > kVisibleAlpha;
}

/// In pixels, with one more all round for filtering to fade into.
Rect InkBox(const art::Image& image) {
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (AlphaAt(image, x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return left < right ? Rect{left - 1, top - 1, right - left + 2, bottom - top + 2} : Rect{};
}

// Cropped, because the last block or the extra pixel may stick out: 20 pixels take 3 blocks, and
// 24 / 20 becomes 1.
Rect InShares(const Rect& area, int unit, const art::Image& image) {
    const platform::Vec2 share{1.0 * unit / image.width, 1.0 * unit / image.height};
    return Intersection(platform::Affine::Scaling(share).Bounds(area), {0, 0, 1, 1});
}

}  // namespace

Opacity Opacity::Of(const art::Image& image) {
    return {InShares(LargestOpaqueArea(image), kBlock, image), HasHardEdge(image),
            InShares(InkBox(image), 1, image)};
}

}  // namespace host
