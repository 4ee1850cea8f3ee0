#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/render/texture.h"
#include "platform/draw_list.h"

namespace host {

/// One column or row of a grid that a texture is stretched over.
struct Strip {
    float from = 0;
    float to = 0;
    float textureFrom = 0;
    float textureTo = 1;
    float alphaFrom = 1;
    float alphaTo = 1;
};

/// How a texture is put on the window.
struct Stamp {
    const Texture& texture;
    platform::Affine toWindow;
    platform::Color tint;
    platform::Blend blend = platform::Blend::Alpha;

    /// Whether the texture's opaque pixels stay so.
    bool IsSolid() const { return tint.a >= 1 && blend != platform::Blend::Additive; }
};

/// A black picture that darkens all that was drawn before it. It is folded into the colours of what lies
/// beneath, which spares the driver blending it over all of its area.
struct Shade {
    int order;                    ///< Of the item that it is.
    const art::Image* painting;   ///< A small one, whose alpha is read between its pixels.
    platform::Affine fromWindow;  ///< To shares of the painting's sides.
    float strength = 1;           ///< What its alpha is multiplied by.
};

/// Hands triangles to the renderer, sparing it what will not be seen and blending that changes nothing.
/// What is drawn waits for `Submit`, which draws all that uses one texture in one call where nothing drawn in
/// between lies across it: each change of texture costs the graphics driver about as much as filling
/// 5,000 pixels.
class Quads {
public:
    explicit Quads(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Nothing is drawn outside `area` from now on.
    void Clip(const platform::Rect& area);
    /// Hands all that was drawn to the renderer, and says in how many calls.
    int Submit();
    /// Declares that item number `order` will paint over all of `area`.
    void AddCover(int order, const platform::Rect& area, const platform::Affine& toWindow);
    void AddShade(const Shade& shade) { shades_.push_back(shade); }
    /// Forgets the covers and shades of the last frame.
    void BeginFrame();
    /// What follows belongs to item number `order`.
    void BeginItem(int order);
    bool CanBeSeen(const platform::Rect& bounds) const;

    void DrawGrid(const Stamp& stamp, std::span<const Strip> columns, std::span<const Strip> rows);
    /// The part of the texture, stretched from the origin to `size`, that a clock's hand passes in `share`
    /// of a turn.
    void DrawSweep(const Stamp& stamp, platform::Vec2 size, float share);

private:
    struct Cover {
        int order;
        platform::Rect area;
        platform::Affine fromWindow;
    };

    /// Triangles that the driver can draw in one call.
    struct Batch {
        std::shared_ptr<SDL_Texture> texture;
        SDL_BlendMode mode{};
        std::optional<SDL_Rect> clip;  ///< None if it cuts nothing off.
        platform::Rect bounds;         ///< Of all its triangles, within the clip.
        std::vector<SDL_Vertex> triangles;
    };

    /// What is left of the light at a point of the window, under the shades of later items.
    float LightAt(platform::Vec2 point) const;
    void AddCell(const Stamp& stamp, const Strip& x, const Strip& y,
                 std::vector<SDL_Vertex>& triangles) const;
    /// Moves `triangles` into the earliest batch that can take them.
    void Flush(const Stamp& stamp, std::vector<SDL_Vertex>& triangles, SDL_BlendMode mode);
    Batch& AddBatch();

    SDL_Renderer* renderer_;
    platform::Rect clip_;
    SDL_Rect clipPixels_{};
    std::vector<Batch> batches_;
    /// The first batches of `batches_` are this frame's; the rest keep their room for the next.
    std::size_t batchesUsed_ = 0;
    std::vector<Cover> covers_;
    std::vector<Shade> shades_;
    int order_ = 0;
    bool shaded_ = false;  ///< A shade lies over the present item.
    std::vector<Strip> columnPieces_;
    std::vector<Strip> rowPieces_;
    std::vector<SDL_Vertex> solid_;
    std::vector<SDL_Vertex> blended_;
};

}  // namespace host
