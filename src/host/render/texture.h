#pragma once

#include <SDL.h>

#include "host/handle.h"
#include "host/render/columns.h"
#include "host/render/opacity.h"

namespace host {

/// Premultiplied pixels that the renderer can draw.
struct Texture {
    Handle<SDL_Texture, SDL_DestroyTexture> pixels;
    platform::Vec2 size;
    Opacity opacity;
    Columns columns;  ///< What it holds of its picture.

    /// If the renderer cannot hold the image, the texture is empty and draws nothing.
    static Texture Upload(SDL_Renderer* renderer, const art::Image& image, const Opacity& opacity = {});
};

}  // namespace host
