#include "host/render/text_drawer.h"

#include <algorithm>

#include "host/render/picture_shape.h"

namespace host {
namespace {

using platform::Affine;
using platform::Color;
using platform::Rect;

constexpr int kFramesToRest = 4;
// How many raster sizes there are between one size and its double.
constexpr float kSizesAtRest = 512;
constexpr float kSizesInMotion = 3;
/// Turned letters cannot lie on whole pixels; a finer raster keeps filtering from softening them.
constexpr float kTurnedOversampling = 1.6f;
// In pixels to the em. Smaller text is not drawn, and larger text is stretched.
constexpr float kSmallestEm = 0.5f;
constexpr float kLargestEm = 512;

/// A long text is rasterised in tiles, and only where it is seen.
constexpr float kTileWidth = 2048;
constexpr float kTileHeight = 512;

constexpr std::size_t kMostTiles = 400;
constexpr double kMostPixels = 0.5e6;
/// A tile that no frame has drawn for so long is let go, and its place on a page with it: ten seconds at 60
/// frames a second. The texts of a scene that was left would otherwise keep a page each from being given
/// back.
constexpr long long kFramesToForget = 600;

constexpr float kDarkestWithShadow = 0.3f;
constexpr std::uint64_t kCaretBlinkMilliseconds = 530;
constexpr float kCaretWidth = 0.07f;

/// The whole pixels that the ink touches.
Rect InkPixels(const TextBlock& block, float scale) {
    const Rect ink = Affine::Scaling({scale, scale}).Bounds(block.Ink());
    return {std::floor(ink.x), std::floor(ink.y), std::ceil(ink.width) + 1, std::ceil(ink.height) + 1};
}

}  // namespace

TextDrawer::TextDrawer(TextureMaker& maker, Typesetter& typesetter, Pace pace)
    : maker_(maker), typesetter_(typesetter), pace_(pace), white_(maker.Upload({1, 1, {0xffffffff}})) {}

std::optional<TextDrawer::Placement> TextDrawer::Place(const platform::TextDraw& draw,
                                                       const platform::DrawList& list) {
    const PlacedText placed = typesetter_.Place(draw, list.language);
    const Block& block = placed.block;
    const Affine toWindow = list.toWindow * draw.transform * placed.ToRect();
    const float zoom = ZoomOf(toWindow);
    if (!std::isfinite(zoom) || zoom * block->Em() < kSmallestEm) return std::nullopt;

    const float exact = std::exp2(std::round(std::log2(zoom) * kSizesAtRest) / kSizesAtRest);
    const float stepped = std::exp2(std::ceil(std::log2(zoom) * kSizesInMotion) / kSizesInMotion);
    const bool atRest = IsAtRest(block, exact, std::abs(ZoomOf(draw.transform) - 1) < 1e-5f);
    const float wanted = (atRest ? exact : stepped) * (IsUpright(toWindow) ? 1 : kTurnedOversampling);
    const float scale = std::min(wanted, kLargestEm / block->Em());
    Affine fromRaster = toWindow * Affine::Scaling({1 / scale, 1 / scale});
    if (atRest && scale == exact && IsUpright(toWindow) && toWindow.a > 0 && toWindow.d > 0) {
        fromRaster = Affine::Translation({std::round(toWindow.tx), std::round(toWindow.ty)});
    }

    // A text of one colour is kept white, so that a change of colour costs nothing.
    const Color color = (draw.style.color * draw.tint).Clamped();
    const Color tint = block->HasOwnColors() ? draw.tint : color;
    const TextLook look{scale, block->HasOwnColors() ? draw.style.color.Clamped() : platform::kWhite,
                        draw.style.shadow && std::max({tint.r, tint.g, tint.b}) > kDarkestWithShadow};
    return Placement{block, look, toWindow, fromRaster, tint, color};
}

void TextDrawer::Prepare(const platform::TextDraw& draw, const platform::DrawList& list, const Rect& clip) {
    const auto& placement = prepared_.insert_or_assign(&draw, Place(draw, list)).first->second;
    if (!placement) return;
    ForEachTile(*placement, [&](const Rect& tile, const Rect& area) {
        const Rect seen = Intersection(placement->fromRaster.Bounds(tile), clip);
        if (seen.width > 0 && seen.height > 0) TileOf(placement->block, placement->look, area, true);
    });
}

void TextDrawer::Draw(Quads& quads, const platform::TextDraw& draw, const platform::DrawList& list) {
    const auto found = prepared_.find(&draw);
    const auto placement = found != prepared_.end() ? found->second : Place(draw, list);
    if (!placement) return;
    ForEachTile(*placement, [&](const Rect& tile, const Rect& area) {
        if (!quads.CanBeSeen(placement->fromRaster.Bounds(tile))) return;
        const Strip column{tile.x, tile.Right(), (tile.x - area.x) / area.width,
                           (tile.Right() - area.x) / area.width};
        const Strip row{tile.y, tile.Bottom(), (tile.y - area.y) / area.height,
                        (tile.Bottom() - area.y) / area.height};
        // Tiles are made before the frame draws; one that was not is kept off the shared pages.
        const Texture& texture = TileOf(placement->block, placement->look, area, false);
        quads.DrawGrid({texture, placement->fromRaster, placement->tint}, {&column, 1}, {&row, 1});
    });
    if (draw.caret) DrawCaret(quads, *placement->block, placement->toWindow, placement->color);
}

bool TextDrawer::IsAtRest(const Block& block, float zoom, bool untransformed) {
    if (pace_ == Pace::Still || untransformed) return true;
    // A text that has only just appeared is taken to be at rest, as most are.
    Motion& motion = motions_.try_emplace(block, Motion{zoom, frame_ - kFramesToRest}).first->second;
    if (std::exchange(motion.zoom, zoom) != zoom) motion.since = frame_;
    motion.lastDrawn = frame_;
    return frame_ - motion.since >= kFramesToRest;
}

void TextDrawer::ForEachTile(const Placement& placement,
                             const std::function<void(const Rect& tile, const Rect& area)>& visit) const {
    const Block& block = placement.block;
    if (!(block->Ink().width > 0)) return;
    const auto margin = static_cast<float>(TextMargin(*block, placement.look.scale));
    const Rect whole = Grown(InkPixels(*block, placement.look.scale), margin);
    for (float y = whole.y; y < whole.Bottom(); y += kTileHeight) {
        for (float x = whole.x; x < whole.Right(); x += kTileWidth) {
            const Rect tile = Intersection({x, y, kTileWidth, kTileHeight}, whole);
            // Tiles overlap, because shadows and filtering reach across their borders.
            visit(tile, Intersection(Grown(tile, margin), whole));
        }
    }
}

const Texture& TextDrawer::TileOf(const Block& block, const TextLook& look, const Rect& area, bool mayShare) {
    const Color plain = look.plain;
    const TileKey key{block, look.scale, {plain.r, plain.g, plain.b, plain.a}, look.shadow, area.x, area.y};
    const auto [entry, added] = tiles_.try_emplace(key);
    Tile& tile = entry->second;
    if (added) {
        const art::Image image = PaintText(*block, look, area);
        tile.texture = mayShare ? maker_.Upload(image) : maker_.UploadAlone(image);
        pixelsKept_ += tile.texture.size.x * tile.texture.size.y;
    }
    tile.lastDrawn = frame_;
    return tile.texture;
}

void TextDrawer::DrawCaret(Quads& quads, const TextBlock& block, const Affine& toWindow, Color color) {
    if (pace_ == Pace::Live && SDL_GetTicks64() / kCaretBlinkMilliseconds % 2 == 1) return;
    const platform::Vec2 size = block.Size();
    const Strip column{size.x, size.x + std::max(kCaretWidth * block.Em(), 1 / ZoomOf(toWindow))};
    const Strip row{0, size.y};
    quads.DrawGrid({white_, toWindow, color}, {&column, 1}, {&row, 1});
}

TextDrawer::Tiles::iterator TextDrawer::Forget(Tiles::iterator tile) {
    pixelsKept_ -= tile->second.texture.size.x * tile->second.texture.size.y;
    return tiles_.erase(tile);
}

void TextDrawer::EndFrame() {
    prepared_.clear();
    std::erase_if(motions_, [this](const auto& entry) { return entry.second.lastDrawn != frame_; });
    for (auto tile = tiles_.begin(); tile != tiles_.end();)
        tile = tile->second.lastDrawn < frame_ - kFramesToForget ? Forget(tile) : std::next(tile);
    while (!tiles_.empty() && (tiles_.size() > kMostTiles || pixelsKept_ > kMostPixels)) {
        const auto oldest =
            std::ranges::min_element(tiles_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
        if (oldest->second.lastDrawn == frame_) break;
        Forget(oldest);
    }
    ++frame_;
}

}  // namespace host
