#include "art/menu/gilding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::menu {
namespace {

/// Device pixels around a shape, so that its edge has room to slope.
constexpr int kMargin = 2;

/// The device pixels that a shape covers.
struct Stencil {
    Point origin;
    int width = 0;
    int height = 0;
    Surface coverage;
};

/// Takes the current path, which is in device pixels: filled, or stroked if `lineWidth` is above 0.
Stencil CutStencil(cairo_t* cr, double lineWidth) {
    const Box area = PathBounds(cr).Inset(-lineWidth / 2 - kMargin);
    Stencil stencil{{std::floor(area.x), std::floor(area.y)},
                    static_cast<int>(area.width) + 2,
                    static_cast<int>(area.height) + 2,
                    nullptr};
    stencil.coverage.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, stencil.width, stencil.height));

    const Context pen(cairo_create(stencil.coverage.get()));
    cairo_translate(pen.get(), -stencil.origin.x, -stencil.origin.y);
    cairo_set_fill_rule(pen.get(), cairo_get_fill_rule(cr));
    cairo_append_path(pen.get(), PathCopy(cairo_copy_path(cr)).get());
    cairo_new_path(cr);
    lineWidth > 0 ? Stroke(pen.get(), kWhite, lineWidth) : Fill(pen.get(), kWhite);
    cairo_surface_flush(stencil.coverage.get());
    return stencil;
}

/// Smooths each column of `heights` downwards and then upwards, and returns the result transposed.
std::vector<float> SmoothColumns(std::vector<float> heights, int width, int height, float carry) {
    const auto sweep = [&](int firstRow, int step) {
        std::vector<float> level(width);
        for (int y = firstRow; y >= 0 && y < height; y += step) {
            float* row = heights.data() + static_cast<std::ptrdiff_t>(y) * width;
            for (int x = 0; x < width; ++x) row[x] = level[x] = row[x] + (level[x] - row[x]) * carry;
        }
    };
    sweep(0, 1);
    sweep(height - 1, -1);
    std::vector<float> transposed(heights.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) transposed[x * height + y] = heights[y * width + x];
    }
    return transposed;
}

/// The stencil as a landscape that rises from its edges over about `reach` pixels.
std::vector<float> Heights(const Stencil& stencil, double reach) {
    // The ground lies a hair above 0, or the fading tails would become slow denormal numbers.
    constexpr float kGround = 1e-3F;
    const unsigned char* bytes = cairo_image_surface_get_data(stencil.coverage.get());
    const int stride = cairo_image_surface_get_stride(stencil.coverage.get());
    std::vector<float> heights(static_cast<std::size_t>(stencil.width) * stencil.height);
    for (int y = 0; y < stencil.height; ++y) {
        for (int x = 0; x < stencil.width; ++x) {
            heights[y * stencil.width + x] = kGround + static_cast<float>(bytes[y * stride + x]) / 255;
        }
    }
    const auto carry = static_cast<float>(std::exp(-1 / reach));
    return SmoothColumns(SmoothColumns(std::move(heights), stencil.width, stencil.height, carry),
                         stencil.height, stencil.width, carry);
}

/// The tone of flat metal, `down` of the way from the shape's top: the room's bright ceiling, its dark
/// horizon and its floor, mirrored.
double FlatTone(double down) {
    return 0.58 + 0.2 * std::cos(down * 4.6);
}

std::uint32_t Pixel(const Tones& metal, double tone) {
    const double place = std::clamp(tone, 0.0, 0.999) * static_cast<double>(metal.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    return OpaquePixel(metal[below].Mixed(metal[below + 1], place - static_cast<double>(below)));
}

Surface Shade(const Stencil& stencil, double reach, const Tones& metal) {
    constexpr Point kLight{0.55, 0.95};
    const std::vector<float> heights = Heights(stencil, reach);
    const int width = stencil.width;
    const unsigned char* covered = cairo_image_surface_get_data(stencil.coverage.get());
    const int stride = cairo_image_surface_get_stride(stencil.coverage.get());
    Surface shaded(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, stencil.height));
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(shaded.get()));
    for (int y = 1; y + 1 < stencil.height; ++y) {
        const double flat = FlatTone(static_cast<double>(y) / stencil.height);
        for (int x = 1; x + 1 < width; ++x) {
            if (covered[y * stride + x] == 0) continue;
            const int at = y * width + x;
            const double towardsLight = (heights[at + 1] - heights[at - 1]) * kLight.x +
                                        (heights[at + width] - heights[at - width]) * kLight.y;
            pixels[at] = Pixel(metal, flat + towardsLight * (reach + 0.4) * 0.62);
        }
    }
    cairo_surface_mark_dirty(shaded.get());
    return shaded;
}

void Cast(cairo_t* cr, double lineWidth, double bevel, const Tones& metal) {
    const double scale = PixelsPerUnit(cr);
    const Saved saved(cr);
    cairo_identity_matrix(cr);
    const Stencil stencil = CutStencil(cr, lineWidth * scale);
    const Surface shaded = Shade(stencil, bevel * scale / 2, metal);
    cairo_set_source_surface(cr, shaded.get(), stencil.origin.x, stencil.origin.y);
    cairo_mask_surface(cr, stencil.coverage.get(), stencil.origin.x, stencil.origin.y);
}

}  // namespace

void Emboss(cairo_t* cr, double bevel, const Tones& metal) {
    Cast(cr, 0, bevel, metal);
}

void Wire(cairo_t* cr, double width, const Tones& metal) {
    Cast(cr, width, width * 0.6, metal);
}

void Relief(cairo_t* cr, double bevel, const Tones& metal) {
    const PathCopy path(cairo_copy_path(cr));
    Stroke(cr, metal.front().Darker(0.4).Faded(0.7), bevel * 0.6);
    {
        const Saved lowered(cr, {0, bevel * 0.9});
        cairo_append_path(cr, path.get());
        Fill(cr, kBlack.Faded(0.4));
    }
    cairo_append_path(cr, path.get());
    Emboss(cr, bevel, metal);
}

}  // namespace art::menu
