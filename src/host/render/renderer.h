#pragma once

#include <map>
#include <optional>
#include <vector>

#include "host/frame.h"
#include "host/render/picture_cache.h"
#include "host/render/picture_shape.h"
#include "host/render/text_drawer.h"

namespace host {

/// Draws frames. It can start painting before there is anything to draw on.
class Renderer {
public:
    Renderer(Typesetter& typesetter, Pace pace) : typesetter_(typesetter), pace_(pace), pictures_(pace) {}

    /// Once, before the first `Draw`. `target` must outlive this object.
    void Attach(SDL_Renderer* target);
    /// After each frame of the game, drawn or not: frees what it released and orders what it loaded.
    void Prepare(const Frame& frame, const platform::Resources::Changes& changes);
    /// Leaves presenting to the caller.
    void Draw(const Frame& frame);
    /// Whether pictures are still being painted ahead.
    bool IsBusy() const { return pictures_.IsBusy(); }
    /// What the pictures' textures take.
    double PictureBytes() const { return pictures_.Bytes(); }
    /// What the textures of the texts take.
    double TextBytes() const { return canvas_ ? canvas_->texts.Bytes() : 0; }

private:
    /// A picture or a text that may be seen.
    struct Item {
        const platform::DrawList* list;
        platform::Rect clip;
        const platform::TextDraw* text = nullptr;
        std::optional<PictureShape> picture;
        PictureCache::Ticket ticket{};
        const Texture* texture = nullptr;
        const art::Image* shade = nullptr;  ///< Painted small, if the picture is a shade.
    };

    void Collect(const platform::DrawList& list, const platform::Rect& clip);
    void CollectPicture(const platform::PictureDraw& draw, const platform::DrawList& list,
                        const platform::Rect& clip);
    const art::Image& ShadePainting(std::string_view name);
    /// Those of the pictures, and the tiles of the texts, before anything is drawn.
    void FetchTextures(Quads& quads);
    void DrawItems(Quads& quads, TextDrawer& texts);

    /// What exists only once there is a target.
    struct Canvas {
        Canvas(SDL_Renderer* renderer, Typesetter& typesetter, Pace pace)
            : target(renderer), textures(renderer), quads(renderer), texts(textures, typesetter, pace) {}

        SDL_Renderer* target;
        TextureMaker textures;
        Quads quads;
        TextDrawer texts;
    };

    Typesetter& typesetter_;
    Pace pace_;
    PictureCache pictures_;
    std::unique_ptr<Canvas> canvas_;
    std::vector<Item> items_;
    std::map<std::string, art::Image, std::less<>> shadePaintings_;
};

}  // namespace host
