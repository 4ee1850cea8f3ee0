/*
 * Collects the triangles of a frame's pictures into batches by texture, blend mode and clip, and
 * hands them to SDL in Submit. After BeginFrame, covers and shades are added first; then BeginItem
 * names the item whose cells follow, so that they can be skipped under a higher cover and darkened
 * under a higher shade. DrawGrid and DrawSweep fill the lists of solid and blended triangles, and
 * Flush moves these into batches without changing what lies on top of what. Batches outlast Submit
 * only as empty slots for reuse.
 */
#include "host/render/quads.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace host {
namespace {

using platform::Rect;
using platform::RoundToInt;
using platform::Vec2;

// The source is added to what remains of the target: source + target * (1 - source alpha). With a
// source alpha of 0 this is plain addition, so additive and ordinary pictures share one mode and
// can share a batch.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Under a shade, cells are cut to about this many pixels of the window, so that the light it leaves can
/// change smoothly across them.
constexpr float kShadedCell = 128;
/// However long a strip is in the window.
constexpr int kMostPiecesOfStrip = 64;

/// With `light` of the colour left by shades.
SDL_Vertex Corner(const Stamp& stamp, Vec2 point, Vec2 inTexture, float fade = 1, float light = 1) {
    // Tint and fade are multiplied into the colour here, as the blend mode expects. Light darkens
    // the colour but not the alpha, so a shaded picture hides as much as before: full red with an
    // alpha of 0.4 and light of 0.5 gives red 51 and alpha 102.
    const float alpha = stamp.tint.a * fade;
    const auto byte = [alpha](float channel) {
        return static_cast<Uint8>(RoundToInt(channel * alpha * 255));
    };
    // Premultiplied colour without alpha adds light and hides nothing.
    const float covering = stamp.blend == platform::Blend::Additive ? 0 : 1;
    const Vec2 at = stamp.toWindow.Apply(point);
    const Vec2 inPixels = stamp.texture.InPixels(inTexture);
    return {
        {at.x, at.y},
        {byte(stamp.tint.r * light), byte(stamp.tint.g * light), byte(stamp.tint.b * light), byte(covering)},
        {inPixels.x, inPixels.y}};
}

// An empty core, which DrawGrid passes for stamps that are not solid, makes nothing opaque. The
// comparisons can be exact because the strips were split at the core's own edges.
bool IsOpaque(const Strip& strip, float coreFrom, float coreTo) {
    return strip.alphaFrom == 1 && strip.alphaTo == 1 && coreFrom < coreTo && strip.textureFrom >= coreFrom &&
           strip.textureTo <= coreTo;
}

/// Where a hand from the middle of a square of side 1 meets its border, after `turns` from the top.
Vec2 OnBorder(float turns) {
    const float angle = turns * 360 * platform::kRadiansPerDegree;
    const Vec2 hand{std::sin(angle), -std::cos(angle)};
    // Dividing by the longer component pushes the hand out to the border: no turn gives (0.5, 0),
    // and an eighth gives the corner (1, 0).
    return Vec2{0.5, 0.5} + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

/// The alpha of a premultiplied painting at a point in shares of its sides, and beyond them as at them.
float AlphaAt(const art::Image& painting, Vec2 share) {
    if (painting.pixels.empty()) return 0;
    // Pixels have their values at their centres, hence the half: a share of 0.5 across 4 pixels
    // gives 1.5, midway between the second and the third.
    const float x = std::clamp(share.x * static_cast<float>(painting.width) - 0.5f, 0.0f,
                               static_cast<float>(painting.width - 1));
    const float y = std::clamp(share.y * static_cast<float>(painting.height) - 0.5f, 0.0f,
                               static_cast<float>(painting.height - 1));
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    // At the last column or row the neighbour is the pixel itself, which keeps the reads within
    // the painting.
    const int right = std::min(left + 1, painting.width - 1);
    const int bottom = std::min(top + 1, painting.height - 1);
    const auto at = [&](int column, int row) {
        return static_cast<float>(painting.pixels[static_cast<std::size_t>(row) * painting.width + column] >>
                                  24);
    };
    const float across = x - static_cast<float>(left);
    const float upper = std::lerp(at(left, top), at(right, top), across);
    const float lower = std::lerp(at(left, bottom), at(right, bottom), across);
    return std::lerp(upper, lower, y - static_cast<float>(top)) / 255;
}

/// The strips, within `from` to `to`, in pieces that are at most `kShadedCell` long in the window when a unit
/// there is `zoom` pixels long.
void CutForShade(std::span<const Strip> strips, float from, float to, float zoom,
                 std::vector<Strip>& pieces) {
    pieces.clear();
    for (const Strip& strip : strips) {
        const float length = strip.to - strip.from;
        const float start = std::max(strip.from, from);
        const float end = std::min(strip.to, to);
        // A transform that collapses the plane shows nothing.
        if (!(length > 0) || !(end > start)) continue;
        // A visible length of 300 at a zoom of 1 gives 3 pieces of 100.
        const float wanted = std::ceil((end - start) * zoom / kShadedCell);
        // The limit is applied before the conversion, so that a huge zoom cannot overflow the
        // integer.
        const int count =
            wanted > 1 ? static_cast<int>(std::min(wanted, static_cast<float>(kMostPiecesOfStrip))) : 1;
        const auto point = [&](int piece) {
            const float along = start + (end - start) * static_cast<float>(piece) / static_cast<float>(count);
            // Measured along the whole strip and not just its visible part, so that cutting does
            // not shift the texture or the fade. Neighbouring pieces compute their common end from
            // the same number and so meet exactly.
            const float share = (along - strip.from) / length;
            return std::tuple{along, std::lerp(strip.textureFrom, strip.textureTo, share),
                              std::lerp(strip.alphaFrom, strip.alphaTo, share)};
        };
        for (int piece = 0; piece < count; ++piece) {
            const auto [fromHere, textureFrom, alphaFrom] = point(piece);
            const auto [toHere, textureTo, alphaTo] = point(piece + 1);
            pieces.push_back({fromHere, toHere, textureFrom, textureTo, alphaFrom, alphaTo});
        }
    }
}

// Needs at least one triangle; Flush returns early when there is none.
Rect BoundsOf(std::span<const SDL_Vertex> triangles) {
    float left = triangles.front().position.x;
    float right = left;
    float top = triangles.front().position.y;
    float bottom = top;
    for (const SDL_Vertex& corner : triangles) {
        left = std::min(left, corner.position.x), right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y), bottom = std::max(bottom, corner.position.y);
    }
    return {left, top, right - left, bottom - top};
}

bool SameClip(const std::optional<SDL_Rect>& one, const std::optional<SDL_Rect>& other) {
    if (!one || !other) return !one && !other;
    return one->x == other->x && one->y == other->y && one->w == other->w && one->h == other->h;
}

}  // namespace

void Quads::Clip(const Rect& area) {
    // The exact area serves the visibility test, the rounded one SDL.
    clip_ = area;
    const int left = RoundToInt(area.x);
    const int top = RoundToInt(area.y);
    // The edges are rounded, not the size, so that areas which touch still touch in pixels: from
    // 10.4 to 20.8 becomes 10 to 21, which is 11 wide, though the width of 10.4 alone would round
    // to 10.
    clipPixels_ = {left, top, RoundToInt(area.Right()) - left, RoundToInt(area.Bottom()) - top};
}

// Batches are not touched here; Submit empties them.
void Quads::BeginFrame() {
    covers_.clear();
    shades_.clear();
}

void Quads::BeginItem(int order) {
    order_ = order;
    // Remembered for the whole item, so that unshaded ones skip the sampling at each corner. A
    // shade must therefore be added before the items under it begin.
    shaded_ = std::ranges::any_of(shades_, [order](const Shade& shade) { return shade.order > order; });
}

float Quads::LightAt(Vec2 point) const {
    float light = 1;
    for (const Shade& shade : shades_) {
        if (shade.order > order_)
            light *= 1 - shade.strength * AlphaAt(*shade.painting, shade.fromWindow.Apply(point));
    }
    return light;
}

void Quads::AddCell(const Stamp& stamp, const Strip& x, const Strip& y,
                    std::vector<SDL_Vertex>& triangles) const {
    const auto corner = [&](float across, float down, float textureAcross, float textureDown, float fade) {
        const Vec2 point{across, down};
        return Corner(stamp, point, {textureAcross, textureDown}, fade,
                      shaded_ ? LightAt(stamp.toWindow.Apply(point)) : 1);
    };
    // The fades of both directions multiply, so a corner where two feathered ends meet falls off
    // both ways.
    const auto topLeft = corner(x.from, y.from, x.textureFrom, y.textureFrom, x.alphaFrom * y.alphaFrom);
    const auto topRight = corner(x.to, y.from, x.textureTo, y.textureFrom, x.alphaTo * y.alphaFrom);
    const auto bottomLeft = corner(x.from, y.to, x.textureFrom, y.textureTo, x.alphaFrom * y.alphaTo);
    const auto bottomRight = corner(x.to, y.to, x.textureTo, y.textureTo, x.alphaTo * y.alphaTo);
    // Two triangles share the diagonal from top left to bottom right. Their corners are repeated
    // because Submit draws without an index list.
    triangles.insert(triangles.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void Quads::AddCover(int order, const Rect& area, const platform::Affine& toWindow) {
    // Inverted once here, since CanBeSeen needs the inverse for many cells.
    covers_.push_back({order, area, toWindow.Inverse()});
}

bool Quads::CanBeSeen(const Rect& bounds) const {
    const Rect visible = Intersection(bounds, clip_);
    if (!(visible.width > 0 && visible.height > 0)) return false;
    return std::ranges::none_of(covers_, [&](const Cover& cover) {
        // Only what is drawn later can hide the present item.
        if (cover.order <= order_) return false;
        // One cover must hide all of the visible part; two that hide half each do not count. Under
        // a turned cover the bounds grow, so some hidden cells are drawn all the same.
        const Rect within = cover.fromWindow.Bounds(visible);
        return within.x >= cover.area.x && within.Right() <= cover.area.Right() && within.y >= cover.area.y &&
               within.Bottom() <= cover.area.Bottom();
    });
}

void Quads::DrawGrid(const Stamp& stamp, std::span<const Strip> columns, std::span<const Strip> rows) {
    if (shaded_) {
        // Only what the window shows is cut.
        const Rect shown = stamp.toWindow.Inverse().Bounds(clip_);
        const platform::Affine& to = stamp.toWindow;
        // The strips are in the stamp's units, and the length of each transformed axis tells how
        // many pixels a unit takes. The pieces live in members, which the spans below go on to
        // view, so they must stay unchanged until the grid is done.
        CutForShade(columns, shown.x, shown.Right(), std::hypot(to.a, to.b), columnPieces_);
        CutForShade(rows, shown.y, shown.Bottom(), std::hypot(to.c, to.d), rowPieces_);
        columns = columnPieces_;
        rows = rowPieces_;
    }
    const Rect core = stamp.IsSolid() ? stamp.texture.opacity.core : Rect{};
    for (const Strip& y : rows) {
        for (const Strip& x : columns) {
            if (!CanBeSeen(stamp.toWindow.Bounds({x.from, y.from, x.to - x.from, y.to - y.from}))) continue;
            const bool opaque = IsOpaque(x, core.x, core.Right()) && IsOpaque(y, core.y, core.Bottom());
            AddCell(stamp, x, y, opaque ? solid_ : blended_);
        }
    }
    // Without blending the target is overwritten, which is right only for cells wholly inside the
    // opaque core. Both lists are empty again after these calls, as the next stamp requires.
    Flush(stamp, solid_, SDL_BLENDMODE_NONE);
    Flush(stamp, blended_, PremultipliedBlend());
}

void Quads::DrawSweep(const Stamp& stamp, Vec2 size, float share) {
    // Eighths of a turn end on the square's corners and on the middles of its sides.
    constexpr int kSectors = 8;
    for (int sector = 0; sector < kSectors; ++sector) {
        const float from = static_cast<float>(sector) / kSectors;
        // A share of 0.3 draws two full eighths and then a third sector from 0.25 to 0.3.
        if (from >= share) break;
        // The outer edge of each triangle runs along one side of the square. Larger sectors could
        // span a corner and cut it off.
        for (const Vec2 at :
             {Vec2{0.5, 0.5}, OnBorder(from), OnBorder(std::min(from + 1.0f / kSectors, share))}) {
            // Rounding can put a border point slightly outside the square, and the texture must
            // not be read there.
            const Vec2 inTexture{platform::Clamp01(at.x), platform::Clamp01(at.y)};
            const Vec2 point{at.x * size.x, at.y * size.y};
            blended_.push_back(
                Corner(stamp, point, inTexture, 1, shaded_ ? LightAt(stamp.toWindow.Apply(point)) : 1));
        }
    }
    Flush(stamp, blended_, PremultipliedBlend());
}

void Quads::Flush(const Stamp& stamp, std::vector<SDL_Vertex>& triangles, SDL_BlendMode mode) {
    // A texture may still be empty while its picture is being painted. The triangles are dropped
    // even so, or they would be drawn with the next stamp's texture.
    if (!stamp.texture.pixels || triangles.empty()) return triangles.clear();
    const Rect clip(clipPixels_.x, clipPixels_.y, clipPixels_.w, clipPixels_.h);
    const Rect bounds = Intersection(BoundsOf(triangles), clip);
    // A batch carries a clip only if the clip cuts into it, so pictures that lie wholly inside
    // different clips can still join.
    const bool cuts = bounds != BoundsOf(triangles);
    const std::optional<SDL_Rect> clipOfBatch = cuts ? std::optional(clipPixels_) : std::nullopt;

    // Triangles may join an earlier batch of their texture if nothing after it lies across them. Batches are
    // taken to reach a pixel further, for pixels that their edges share.
    const Rect reach = Grown(bounds, 1);
    Batch* batch = nullptr;
    // Goes from the newest batch back. A matching batch is taken even if it overlaps, since
    // appended triangles are drawn after its own. A different one that overlaps ends the search,
    // because joining anything older would put the triangles beneath it.
    for (std::size_t index = batchesUsed_; index-- > 0;) {
        Batch& earlier = batches_[index];
        if (earlier.texture == stamp.texture.pixels && earlier.mode == mode &&
            SameClip(earlier.clip, clipOfBatch)) {
            batch = &earlier;
            break;
        }
        if (earlier.bounds.Overlaps(reach)) break;
    }
    if (!batch) {
        batch = &AddBatch();
        batch->texture = stamp.texture.pixels;
        batch->mode = mode;
        batch->clip = clipOfBatch;
        batch->bounds = bounds;
    } else {
        // Later searches test against these bounds, so they must take in what has joined.
        batch->bounds = Union(batch->bounds, bounds);
    }
    batch->triangles.insert(batch->triangles.end(), triangles.begin(), triangles.end());
    triangles.clear();
}

// A reused slot still has its old mode, clip and bounds, which the caller must set; only its
// texture and triangles were emptied by Submit.
Quads::Batch& Quads::AddBatch() {
    if (batchesUsed_ == batches_.size()) batches_.emplace_back();
    return batches_[batchesUsed_++];
}

int Quads::Submit() {
    std::optional<SDL_Rect> clip;
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (std::size_t index = 0; index < batchesUsed_; ++index) {
        Batch& batch = batches_[index];
        // The exchange yields the clip of the batch before, so SDL is told only of changes. The
        // start without a clip matches the call above the loop.
        if (!SameClip(std::exchange(clip, batch.clip), batch.clip))
            SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
        // The mode belongs to the texture, and one texture can have both solid and blended
        // batches, so it is set for each.
        SDL_SetTextureBlendMode(batch.texture.get(), batch.mode);
        SDL_RenderGeometry(renderer_, batch.texture.get(), batch.triangles.data(),
                           static_cast<int>(batch.triangles.size()), nullptr, 0);
        // An empty slot must not keep a texture alive that its owner has let go. Clearing the
        // triangles keeps their memory for the next frame.
        batch.texture.reset();
        batch.triangles.clear();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Returns how many batches were drawn and frees all slots for the next frame.
    return static_cast<int>(std::exchange(batchesUsed_, 0));
}

}  // namespace host
