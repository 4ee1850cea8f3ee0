/*
 * Opens SDL windows with an accelerated OpenGL renderer, and lets Offscreen draw without a
 * display. Offscreen keeps a hidden window just for its renderer; the picture goes to a texture
 * that Resize makes, so Resize must come before drawing and Read. Failures are thrown with SDL's
 * own message.
 */
#include "host/render/graphics.h"

#include <stdexcept>

namespace host {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

// Called while video_ is being initialised, because SDL chooses its video driver when the
// subsystem starts. The override priority wins over a driver named in the environment.
Uint32 VideoWithoutDisplay() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_INIT_VIDEO;
}

}  // namespace

Graphics Graphics::Open(platform::PixelSize size, Uint32 windowFlags, Uint32 rendererFlags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // What the renderer would choose; with anything else it closes the window and opens another.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The attributes above apply to windows created after them, so they must be set first.
    Graphics graphics;
    graphics.window.reset(SDL_CreateWindow("Blackjack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           size.width, size.height, windowFlags | SDL_WINDOW_OPENGL));
    if (!graphics.window) Fail("The window cannot be opened");
    graphics.renderer.reset(
        SDL_CreateRenderer(graphics.window.get(), -1, rendererFlags | SDL_RENDERER_ACCELERATED));
    if (!graphics.renderer) Fail("There is no OpenGL driver to draw with");
    return graphics;
}

Offscreen::Offscreen() : video_(VideoWithoutDisplay()) {
    if (!video_) Fail("Drawing without a display is not possible");
    graphics_ = Graphics::Open({1, 1}, SDL_WINDOW_HIDDEN, SDL_RENDERER_TARGETTEXTURE);
}

void Offscreen::Resize(platform::PixelSize size) {
    // With an unchanged size the texture stays, along with what has been drawn on it.
    if (pixels_ && size == size_) return;
    size_ = size;
    pixels_.reset(SDL_CreateTexture(Target(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width,
                                    size.height));
    if (!pixels_ || SDL_SetRenderTarget(Target(), pixels_.get()) != 0) Fail("The picture cannot be made");
}

art::Image Offscreen::Read() const {
    art::Image image{size_.width, size_.height};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // Reads the current render target. Each pixel takes four bytes with alpha in the highest, and
    // rows follow each other without padding.
    if (SDL_RenderReadPixels(Target(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                             image.width * 4) != 0) {
        Fail("The picture cannot be read");
    }
    return image;
}

}  // namespace host
