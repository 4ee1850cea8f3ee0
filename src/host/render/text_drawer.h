#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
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
    TextDrawer(TextureMaker& maker, Typesetter& typesetter, Pace pace);

    /// Makes the textures that `Draw` will need within `clip`, before the frame draws.
    void Prepare(const platform::TextDraw& draw, const platform::DrawList& list, const platform::Rect& clip);
    void Draw(Quads& quads, const platform::TextDraw& draw, const platform::DrawList& list);
    /// Frees the textures that have long been idle, and those idle longest if there are too many.
    void EndFrame();
    /// What the kept textures take, at four bytes a pixel.
    double Bytes() const { return 4 * pixelsKept_; }

private:
    using Block = std::shared_ptr<const TextBlock>;
    /// The block, its scale, colour and shadow, and the tile's corner.
    using TileKey = std::tuple<Block, float, std::array<float, 4>, bool, float, float>;

    struct Tile {
        Texture texture;
        long long lastDrawn = 0;
    };
    using Tiles = std::map<TileKey, Tile>;

    /// The zoom at which a block was last drawn.
    struct Motion {
        float zoom = 0;
        long long since = 0;
        long long lastDrawn = 0;
    };

    /// Where and how a text is drawn this frame.
    struct Placement {
        Block block;
        TextLook look;
        platform::Affine toWindow;    ///< From the text's own points.
        platform::Affine fromRaster;  ///< From the pixels of its tiles.
        platform::Color tint;
        platform::Color color;
    };

    std::optional<Placement> Place(const platform::TextDraw& draw, const platform::DrawList& list);
    bool IsAtRest(const Block& block, float zoom, bool untransformed);
    /// With the tile's pixels and the larger area that its texture holds.
    void ForEachTile(
        const Placement& placement,
        const std::function<void(const platform::Rect& tile, const platform::Rect& area)>& visit) const;
    /// A new tile `mayShare` a page only before the frame draws.
    const Texture& TileOf(const Block& block, const TextLook& look, const platform::Rect& area,
                          bool mayShare);
    Tiles::iterator Forget(Tiles::iterator tile);
    void DrawCaret(Quads& quads, const TextBlock& block, const platform::Affine& toWindow,
                   platform::Color color);

    TextureMaker& maker_;
    Typesetter& typesetter_;
    Pace pace_;
    Texture white_;
    Tiles tiles_;
    std::map<Block, Motion> motions_;
    /// Where this frame's texts go, as `Prepare` found.
    std::map<const platform::TextDraw*, std::optional<Placement>> prepared_;
    double pixelsKept_ = 0;
    long long frame_ = 0;
};

}  // namespace host
