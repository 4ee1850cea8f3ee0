#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "host/render/columns.h"
#include "host/render/opacity.h"

namespace host {

/// Premultiplied pixels that the renderer can draw: a texture of their own, or a place on a page that they
/// share with other small pictures.
struct Texture {
    std::shared_ptr<SDL_Texture> pixels;
    platform::Rect place{0, 0, 1, 1};  ///< Where they lie in `pixels`, in shares of its sides.
    platform::Vec2 size;
    Opacity opacity;
    Columns columns;              ///< What it holds of its picture.
    std::shared_ptr<void> lease;  ///< Keeps the place on a shared page.

    /// Where a point, in shares of these pixels' sides, lies in `pixels`.
    platform::Vec2 InPixels(platform::Vec2 share) const {
        return {place.x + share.x * place.width, place.y + share.y * place.height};
    }
};

/// Makes textures. Small pictures share pages, so that the renderer draws many of them in one call: each
/// change of texture costs the graphics driver about as much as filling 5,000 pixels.
class TextureMaker {
public:
    explicit TextureMaker(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Before the frame draws: writing on a page that the frame has drawn from makes the driver wait for it.
    /// If the renderer cannot hold the image, the texture is empty and draws nothing.
    Texture Upload(const art::Image& image, const Opacity& opacity = {});
    /// A texture of its own, which can be made at any time.
    Texture UploadAlone(const art::Image& image, const Opacity& opacity = {}) const;
    /// Gives back the pages that hold nothing any more.
    void Tidy();
    std::size_t Pages() const { return pages_.size(); }

private:
    struct Page;

    SDL_Renderer* renderer_;
    std::vector<std::shared_ptr<Page>> pages_;
};

}  // namespace host
