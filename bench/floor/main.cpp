// The floor that the game is measured against: a bare SDL window, with SDL's accelerated renderer as it
// comes.
//
// A frame of N quads is a clear, one opaque texture of the window's size over the whole window, and N - 1
// alpha-blended copies of one round chip, a tenth of the window's height across. The chips are upright,
// filtered, wholly inside the window and drift by fractions of a pixel. Nothing is turned or tinted.
//
// Usage: blackjack-floor WIDTH HEIGHT. Each line "QUADS FRAMES" on the standard input is answered, once the
// frames are presented, by "MILLISECONDS MEGABYTES": the median frame and the resident memory.

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "measures.h"

namespace {

class Floor {
public:
    Floor(int width, int height) : width_(width), height_(height) {
        // In the corner, so that it and the game's window do not hide each other.
        SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, width, height, SDL_WINDOW_OPENGL);
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) throw std::runtime_error(SDL_GetError());
        backdrop_ = Disc(width, height, width + height, SDL_BLENDMODE_NONE);
        chip_ = Disc(ChipSide(), ChipSide(), ChipSide() / 2, SDL_BLENDMODE_BLEND);
    }

    void ShowFrame(int quads) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, backdrop_, nullptr, nullptr);
        const auto side = static_cast<float>(ChipSide());
        for (int chip = 1; chip < quads; ++chip) {
            const SDL_FRect place{Wander(chip * 137, width_), Wander(chip * 251, height_), side, side};
            SDL_RenderCopyF(renderer_, chip_, nullptr, &place);
        }
        SDL_RenderPresent(renderer_);
        drift_ += 0.3;
    }

private:
    int ChipSide() const { return height_ / 10; }

    float Wander(int start, int room) const {
        return static_cast<float>(std::fmod(start + drift_, room - ChipSide()));
    }

    SDL_Texture* Disc(int width, int height, int radius, SDL_BlendMode blend) const {
        std::vector<Uint32> pixels;
        for (int y = -height / 2; y < height - height / 2; ++y) {
            for (int x = -width / 2; x < width - width / 2; ++x) {
                pixels.push_back(x * x + y * y < radius * radius ? 0xff208000 | ((x ^ y) & 255) : 0);
            }
        }
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, blend);
        return texture;
    }

    int width_;
    int height_;
    SDL_Renderer* renderer_;
    SDL_Texture* backdrop_;
    SDL_Texture* chip_;
    double drift_ = 0;
};

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("Usage: blackjack-floor WIDTH HEIGHT");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    Floor bare(std::stoi(argv[1]), std::stoi(argv[2]));
    for (int quads = 0, frames = 0; std::cin >> quads >> frames;) {
        bench::Samples times(frames);
        for (double& time : times) {
            const bench::Stopwatch watch;
            bare.ShowFrame(quads);
            time = watch.Milliseconds();
        }
        std::cout << bench::Median(times) << ' ' << bench::ResidentMegabytes() << '\n' << std::flush;
    }
    SDL_Quit();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
