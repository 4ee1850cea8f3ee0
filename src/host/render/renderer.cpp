/*
 * Turns a frame's draw lists into a flat list of items, lowest first, and draws them in separate
 * passes. Collecting drops pictures that fall outside their clip and asks for the textures of the
 * rest; fetching then readies those textures and declares covers and shades; drawing comes last,
 * because an item must already know what later ones will hide or darken. An item's place in the
 * list is its order number in both later passes, so the two must count alike. `Attach` has to come
 * before `Draw`, while `Prepare` does without a canvas.
 */
#include "host/render/renderer.h"

namespace host {

using platform::DrawList;
using platform::Rect;

namespace {

/// Of the longer side of a shade's painting, which is read between its pixels.
constexpr int kShadePaintingSide = 64;

// `inGui` is in the list's own coordinates and `clip` in the window's. Under a turned transform,
// the upright box around the turned area is used.
Rect Narrowed(const Rect& clip, const std::optional<Rect>& inGui, const DrawList& list) {
    return inGui ? Intersection(clip, list.toWindow.Bounds(*inGui)) : clip;
}

/// A black picture that darkens a whole area is folded into what lies beneath it.
bool CanFoldShade(const platform::PictureDraw& draw, const art::PictureInfo& info, const PictureShape& shape,
                  const Rect& clip) {
    // It must cover all that can be seen, since its edge is not drawn, and what lies beneath beyond it is
    // darkened as at its edge.
    constexpr float kSlack = 0.5f;
    // With a clip from 0 to 1280, a picture from -0.4 to 1280.3 passes, but one that starts at
    // -0.6 does not and is drawn like other pictures.
    const Rect bounds = shape.Bounds();
    const auto near = [](float one, float other) { return std::abs(one - other) <= kSlack; };
    return info.shade && draw.material.blend == platform::Blend::Alpha && shape.IsPlain() &&
           IsUpright(draw.transform) && near(bounds.x, clip.x) && near(bounds.y, clip.y) &&
           near(bounds.Right(), clip.Right()) && near(bounds.Bottom(), clip.Bottom());
}

}  // namespace

void Renderer::Attach(SDL_Renderer* target) {
    // The target must be ready for use by now, since the text drawer uploads its white pixel while
    // it is built.
    canvas_ = std::make_unique<Canvas>(target, typesetter_, pace_);
}

void Renderer::Prepare(const Frame& frame, const platform::Resources::Changes& changes) {
    // Window pixels to one unit of design height: a game twice as high as the design, shown at a
    // scale of 0.5, gives 1.
    const double screenScale = frame.game.size.height / art::kDesignHeight * frame.game.toWindow.d;
    pictures_.BeginFrame(changes, static_cast<float>(screenScale));
}

void Renderer::Draw(const Frame& frame) {
    pictures_.UploadSome(canvas_->textures);
    items_.clear();
    Collect(frame.game, frame.game.toWindow.Bounds({0, 0, frame.game.size.width, frame.game.size.height}));
    Collect(frame.overlay, {0, 0, frame.window.width, frame.window.height});
    FetchTextures(canvas_->quads);

    SDL_SetRenderDrawColor(canvas_->target, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(canvas_->target);
    DrawItems(canvas_->quads, canvas_->texts);
    // Waiting triangles must be drawn before idle text tiles give back their places on the pages,
    // and those places must be free before `Tidy` looks for empty pages.
    canvas_->quads.Submit();

    canvas_->texts.EndFrame();
    canvas_->textures.Tidy();
    pictures_.EndFrame();
}

void Renderer::Collect(const DrawList& list, const Rect& clip) {
    for (const platform::SpriteDraw& sprite : list.sprites) CollectPicture(sprite, list, clip);
    for (const auto& element : list.gui) {
        if (const auto* text = std::get_if<platform::TextDraw>(&element)) {
            items_.push_back({&list, Narrowed(clip, text->clip, list), text});
        } else {
            const auto& picture = std::get<platform::PictureDraw>(element);
            CollectPicture(picture, list, Narrowed(clip, picture.clip, list));
        }
    }
}

void Renderer::CollectPicture(const platform::PictureDraw& draw, const DrawList& list, const Rect& clip) {
    const art::PictureInfo* info = art::FindPicture(draw.picture.Name());
    if (!info) return;
    const PictureShape shape(draw, *info, list);
    const Rect visible = Intersection(shape.Bounds(), clip);
    if (!(visible.width > 0 && visible.height > 0)) return;
    if (CanFoldShade(draw, *info, shape, clip)) {
        // A shade keeps its default ticket, as it never asks the cache for a texture.
        items_.push_back({&list, clip, nullptr, shape, {}, nullptr, &ShadePainting(draw.picture.Name())});
        return;
    }
    const auto ticket = pictures_.Want(draw.picture.Name(), shape.Detail() * list.toWindow.d,
                                       shape.ShownDetail(), shape.ColumnsIn(clip));
    items_.push_back({&list, clip, nullptr, shape, ticket});
}

const art::Image& Renderer::ShadePainting(std::string_view name) {
    // Items keep the address of the result, which stays valid because a map does not move its
    // entries when others are added.
    if (const auto found = shadePaintings_.find(name); found != shadePaintings_.end()) return found->second;
    // `CollectPicture` has already found this name, so the pointer is not null. A picture of 32 by
    // 8 is painted 64 by 16.
    const art::Size size = art::FindPicture(name)->size;
    const double scale = kShadePaintingSide / std::max(size.width, size.height);
    const auto side = [scale](double length) { return std::max(platform::RoundToInt(length * scale), 1); };
    return shadePaintings_.emplace(name, art::PaintPicture(name, side(size.width), side(size.height)))
        .first->second;
}

void Renderer::FetchTextures(Quads& quads) {
    quads.BeginFrame();
    for (int order = 0; Item & item : items_) {
        if (item.text) canvas_->texts.Prepare(*item.text, *item.list, item.clip);
        if (item.shade) {
            item.picture->DeclareShade(quads, order, *item.shade);
        } else if (item.picture) {
            item.texture = &pictures_.Get(canvas_->textures, item.ticket, item.picture->Alpha());
            // The shape is cut to the columns that the texture holds before it declares what it
            // covers, so that it claims no more than it will paint.
            item.picture->CutTo(item.texture->columns);
            item.picture->DeclareCover(quads, order, *item.texture);
        }
        ++order;
    }
}

void Renderer::DrawItems(Quads& quads, TextDrawer& texts) {
    std::optional<Rect> clip;
    for (int order = 0; const Item& item : items_) {
        // `clip` starts out empty, so the first item sets it; after that, neighbours with equal
        // clips share one call.
        if (std::exchange(clip, item.clip) != item.clip) quads.Clip(item.clip);
        quads.BeginItem(order++);
        // Its darkening is already declared to `quads`. It was still counted above, which keeps
        // the order numbers in step with `FetchTextures`.
        if (item.shade) continue;
        if (item.picture) {
            item.picture->Draw(quads, *item.texture);
        } else {
            texts.Draw(quads, *item.text, *item.list);
        }
    }
}

}  // namespace host
