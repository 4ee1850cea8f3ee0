/*
 * Renders a text block into an image and, if asked, puts a blurred shadow below the letters. The
 * shadow is derived from the finished pixels, so painting has to come first. `TextMargin` and
 * `PaintText` take drop and blur from the same `InPixels`, which keeps the margin in step with
 * what is drawn.
 */
#include "host/text/text_image.h"

#include <algorithm>

#include "art/canvas.h"

namespace host {
namespace {

// In ems.
constexpr float kShadowDrop = 0.05f;
constexpr float kShadowBlur = 0.035f;

constexpr int kBlurPasses = 2;
constexpr float kShadowOpacity = 0.62f;

int InPixels(float ems, const TextBlock& block, float scale) {
    // At 8 pixels to the em the blur would be 0.28 and round to 0; the minimum of 1 keeps it
    // visible.
    return std::max(platform::RoundToInt(ems * block.Em() * scale), 1);
}

/// Blurs the rows, and gives them as columns.
std::vector<int> BlurAndTranspose(const std::vector<int>& values, int width, int height, int radius) {
    std::vector<int> turned(values.size());
    const float share = 1 / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const int* row = &values[static_cast<std::size_t>(y) * width];
        int sum = 0;
        // `sum` slides along the row, so the cost does not grow with the radius. Starting at
        // -radius fills it before the first pixel is written. Beyond the ends counts as 0: with
        // radius 1, the row 0 30 0 gives 10 10 10.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0) turned[x * height + y] = static_cast<int>(static_cast<float>(sum) * share);
        }
    }
    return turned;
}

void AddShadow(art::Image& image, int drop, int radius) {
    // Dark letters cast less of it, or they would look smudged.
    std::vector<int> shade(image.pixels.size());
    std::ranges::transform(image.pixels, shade.begin(), [](std::uint32_t pixel) {
        return static_cast<int>(std::max({pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255}));
    });
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        shade = BlurAndTranspose(shade, image.width, image.height, radius);
        // The second call blurs the columns, now lying as rows, and turns the picture upright
        // again.
        shade = BlurAndTranspose(shade, image.height, image.width, radius);
    }
    const std::size_t offset = static_cast<std::size_t>(drop) * image.width;
    // Each pixel takes the shade from `drop` rows above it, so the topmost rows get none.
    for (std::size_t i = offset; i < image.pixels.size(); ++i) {
        const float uncovered = static_cast<float>(255 - (image.pixels[i] >> 24)) / 255;
        const float darkness = static_cast<float>(shade[i - offset]) * kShadowOpacity * uncovered;
        // Only alpha grows, which lays black behind the letter. It cannot overflow into other
        // pixels' bits, as at most 0.62 of the missing alpha is added: 55 under full shade becomes
        // about 179.
        image.pixels[i] += static_cast<std::uint32_t>(darkness) << 24;
    }
}

}  // namespace

int TextMargin(const TextBlock& block, float scale) {
    // At an em of 16 and scale 1 this is 1 + 2 * 1 + 2 = 5.
    return InPixels(kShadowDrop, block, scale) + kBlurPasses * InPixels(kShadowBlur, block, scale) + 2;
}

art::Image PaintText(const TextBlock& block, const TextLook& look, const platform::Rect& area) {
    art::Image image{platform::RoundToInt(area.width), platform::RoundToInt(area.height)};
    // The buffer needs its final size before the surface is laid over it, and the new pixels start
    // out transparent.
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    const art::Surface surface = art::SurfaceOver(image);
    const art::Context cr(cairo_create(surface.get()));
    cairo_translate(cr.get(), -area.x, -area.y);
    block.Paint(cr.get(), look.scale, look.plain);
    // Cairo may hold drawing back until the flush, and the pixels are read directly afterwards.
    cairo_surface_flush(surface.get());
    if (look.shadow) {
        AddShadow(image, InPixels(kShadowDrop, block, look.scale), InPixels(kShadowBlur, block, look.scale));
    }
    return image;
}

}  // namespace host
