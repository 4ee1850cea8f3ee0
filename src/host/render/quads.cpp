#include "host/render/quads.h"

#include <algorithm>

namespace host {
namespace {

using platform::Rect;
using platform::RoundToInt;
using platform::Vec2;

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Vertex Corner(const Stamp& stamp, Vec2 point, Vec2 inTexture, float fade = 1) {
    const float alpha = stamp.tint.a * fade;
    const auto byte = [alpha](float channel) {
        return static_cast<Uint8>(RoundToInt(channel * alpha * 255));
    };
    // Premultiplied colour without alpha adds light and hides nothing.
    const float covering = stamp.blend == platform::Blend::Additive ? 0 : 1;
    const Vec2 at = stamp.toWindow.Apply(point);
    const Vec2 inPixels = stamp.texture.InPixels(inTexture);
    return {{at.x, at.y},
            {byte(stamp.tint.r), byte(stamp.tint.g), byte(stamp.tint.b), byte(covering)},
            {inPixels.x, inPixels.y}};
}

void AddCell(std::vector<SDL_Vertex>& triangles, const Stamp& stamp, const Strip& x, const Strip& y) {
    const auto topLeft =
        Corner(stamp, {x.from, y.from}, {x.textureFrom, y.textureFrom}, x.alphaFrom * y.alphaFrom);
    const auto topRight =
        Corner(stamp, {x.to, y.from}, {x.textureTo, y.textureFrom}, x.alphaTo * y.alphaFrom);
    const auto bottomLeft =
        Corner(stamp, {x.from, y.to}, {x.textureFrom, y.textureTo}, x.alphaFrom * y.alphaTo);
    const auto bottomRight = Corner(stamp, {x.to, y.to}, {x.textureTo, y.textureTo}, x.alphaTo * y.alphaTo);
    triangles.insert(triangles.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

bool IsOpaque(const Strip& strip, float coreFrom, float coreTo) {
    return strip.alphaFrom == 1 && strip.alphaTo == 1 && coreFrom < coreTo && strip.textureFrom >= coreFrom &&
           strip.textureTo <= coreTo;
}

/// Where a hand from the middle of a square of side 1 meets its border, after `turns` from the top.
Vec2 OnBorder(float turns) {
    const float angle = turns * 360 * platform::kRadiansPerDegree;
    const Vec2 hand{std::sin(angle), -std::cos(angle)};
    return Vec2{0.5, 0.5} + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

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
    clip_ = area;
    const int left = RoundToInt(area.x);
    const int top = RoundToInt(area.y);
    clipPixels_ = {left, top, RoundToInt(area.Right()) - left, RoundToInt(area.Bottom()) - top};
}

void Quads::AddCover(int order, const Rect& area, const platform::Affine& toWindow) {
    covers_.push_back({order, area, toWindow.Inverse()});
}

bool Quads::CanBeSeen(const Rect& bounds) const {
    const Rect visible = Intersection(bounds, clip_);
    if (!(visible.width > 0 && visible.height > 0)) return false;
    return std::ranges::none_of(covers_, [&](const Cover& cover) {
        if (cover.order <= order_) return false;
        const Rect within = cover.fromWindow.Bounds(visible);
        return within.x >= cover.area.x && within.Right() <= cover.area.Right() && within.y >= cover.area.y &&
               within.Bottom() <= cover.area.Bottom();
    });
}

void Quads::DrawGrid(const Stamp& stamp, std::span<const Strip> columns, std::span<const Strip> rows) {
    const Rect core = stamp.IsSolid() ? stamp.texture.opacity.core : Rect{};
    for (const Strip& y : rows) {
        for (const Strip& x : columns) {
            if (!CanBeSeen(stamp.toWindow.Bounds({x.from, y.from, x.to - x.from, y.to - y.from}))) continue;
            const bool opaque = IsOpaque(x, core.x, core.Right()) && IsOpaque(y, core.y, core.Bottom());
            AddCell(opaque ? solid_ : blended_, stamp, x, y);
        }
    }
    Flush(stamp, solid_, SDL_BLENDMODE_NONE);
    Flush(stamp, blended_, PremultipliedBlend());
}

void Quads::DrawSweep(const Stamp& stamp, Vec2 size, float share) {
    // Eighths of a turn end on the square's corners and on the middles of its sides.
    constexpr int kSectors = 8;
    for (int sector = 0; sector < kSectors; ++sector) {
        const float from = static_cast<float>(sector) / kSectors;
        if (from >= share) break;
        for (const Vec2 at :
             {Vec2{0.5, 0.5}, OnBorder(from), OnBorder(std::min(from + 1.0f / kSectors, share))}) {
            const Vec2 inTexture{platform::Clamp01(at.x), platform::Clamp01(at.y)};
            blended_.push_back(Corner(stamp, {at.x * size.x, at.y * size.y}, inTexture));
        }
    }
    Flush(stamp, blended_, PremultipliedBlend());
}

void Quads::Flush(const Stamp& stamp, std::vector<SDL_Vertex>& triangles, SDL_BlendMode mode) {
    if (!stamp.texture.pixels || triangles.empty()) return triangles.clear();
    const Rect clip(clipPixels_.x, clipPixels_.y, clipPixels_.w, clipPixels_.h);
    const Rect bounds = Intersection(BoundsOf(triangles), clip);
    const bool cuts = bounds != BoundsOf(triangles);
    const std::optional<SDL_Rect> clipOfBatch = cuts ? std::optional(clipPixels_) : std::nullopt;

    // Triangles may join an earlier batch of their texture if nothing after it lies across them. Batches are
    // taken to reach a pixel further, for pixels that their edges share.
    const Rect reach = Grown(bounds, 1);
    Batch* batch = nullptr;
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
        batch->bounds = Union(batch->bounds, bounds);
    }
    batch->triangles.insert(batch->triangles.end(), triangles.begin(), triangles.end());
    triangles.clear();
}

Quads::Batch& Quads::AddBatch() {
    if (batchesUsed_ == batches_.size()) batches_.emplace_back();
    return batches_[batchesUsed_++];
}

int Quads::Submit() {
    std::optional<SDL_Rect> clip;
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (std::size_t index = 0; index < batchesUsed_; ++index) {
        Batch& batch = batches_[index];
        if (!SameClip(std::exchange(clip, batch.clip), batch.clip))
            SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
        SDL_SetTextureBlendMode(batch.texture.get(), batch.mode);
        SDL_RenderGeometry(renderer_, batch.texture.get(), batch.triangles.data(),
                           static_cast<int>(batch.triangles.size()), nullptr, 0);
        batch.texture.reset();
        batch.triangles.clear();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    return static_cast<int>(std::exchange(batchesUsed_, 0));
}

}  // namespace host
