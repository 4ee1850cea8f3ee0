#include "host/render/texture.h"

namespace host {

Texture Texture::Upload(SDL_Renderer* renderer, const art::Image& image, const Opacity& opacity) {
    Texture texture{{}, {image.width, image.height}, opacity};
    texture.pixels.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height));
    if (!texture.pixels) return {};
    SDL_SetTextureScaleMode(texture.pixels.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.pixels.get(), nullptr, image.pixels.data(), image.width * 4);
    return texture;
}

}  // namespace host
