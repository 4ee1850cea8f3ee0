#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "host/render/pace.h"
#include "host/render/quads.h"
#include "host/text/text_image.h"
#include "host/text/typesetter.h"

namespace host {

/// Draws texts from textures that it keeps for a while. A text at rest is rasterised for its very size and
/// put on whole pixels; one that is being zoomed uses the next of a few fixed sizes.
class TextDrawer {
public:
    TextDrawer(SDL_Renderer* renderer, Typesetter& typesetter, Pace pace);

    void Draw(Quads& quads, const platform::TextDraw& draw, const platform::DrawList& list);
    /// Frees the textures that have been idle longest, if there are too many.
    void EndFrame();

private:
    using Block = std::shared_ptr<const TextBlock>;
    /// The block, its scale, colour and shadow, and the tile's corner.
    using TileKey = std::tuple<Block, float, std::array<float, 4>, bool, float, float>;

    struct Tile {
        Texture texture;
        long long lastDrawn = 0;
    };

    /// The zoom at which a block was last drawn.
    struct Motion {
        float zoom = 0;
        long long since = 0;
        long long lastDrawn = 0;
    };

    bool IsAtRest(const Block& block, float zoom, bool untransformed);
    void DrawTiles(Quads& quads, const Block& block, const TextLook& look, const platform::Affine& toWindow,
                   platform::Color tint);
    const Texture& TileOf(const Block& block, const TextLook& look, const platform::Rect& area);
    void DrawCaret(Quads& quads, const TextBlock& block, const platform::Affine& toWindow,
                   platform::Color color);

    SDL_Renderer* renderer_;
    Typesetter& typesetter_;
    Pace pace_;
    Texture white_;
    std::map<TileKey, Tile> tiles_;
    std::map<Block, Motion> motions_;
    double pixelsKept_ = 0;
    long long frame_ = 0;
};

}  // namespace host
