#pragma once

#include <SDL.h>

#include <string>

#include "art/pictures.h"
#include "host/handle.h"
#include "platform/screen.h"

namespace host {

/// Keeps parts of SDL started, such as `SDL_INIT_VIDEO`.
class SdlSystem {
public:
    explicit SdlSystem(Uint32 parts) : parts_(parts), started_(SDL_InitSubSystem(parts) == 0) {}
    ~SdlSystem() {
        if (started_) SDL_QuitSubSystem(parts_);
    }
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    explicit operator bool() const { return started_; }

private:
    Uint32 parts_;
    bool started_;
};

/// A window with an accelerated renderer.
struct Graphics {
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;

    /// Throws if there is none to be had.
    static Graphics Open(platform::PixelSize size, Uint32 windowFlags, Uint32 rendererFlags = 0);
};

/// The window's renderer without a display, drawing into memory.
class Offscreen {
public:
    Offscreen();

    SDL_Renderer* Target() const { return graphics_.renderer.get(); }
    void Resize(platform::PixelSize size);
    /// What has been drawn.
    art::Image Read() const;

private:
    SdlSystem video_;
    Graphics graphics_;
    Handle<SDL_Texture, SDL_DestroyTexture> pixels_;
    platform::PixelSize size_;
};

}  // namespace host
