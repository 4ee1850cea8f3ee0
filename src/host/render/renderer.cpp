#include "host/render/renderer.h"

namespace host {

using platform::DrawList;
using platform::Rect;

namespace {

Rect Narrowed(const Rect& clip, const std::optional<Rect>& inGui, const DrawList& list) {
    return inGui ? Intersection(clip, list.toWindow.Bounds(*inGui)) : clip;
}

}  // namespace

void Renderer::Attach(SDL_Renderer* target) {
    canvas_ = std::make_unique<Canvas>(target, typesetter_, pace_);
}

void Renderer::Prepare(const Frame& frame, const platform::Resources::Changes& changes) {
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
    const auto ticket = pictures_.Want(draw.picture.Name(), shape.Detail() * list.toWindow.d,
                                       shape.ShownDetail(), shape.ColumnsIn(clip));
    items_.push_back({&list, clip, nullptr, shape, ticket});
}

void Renderer::FetchTextures(Quads& quads) {
    quads.ClearCovers();
    for (int order = 0; Item & item : items_) {
        if (item.text) canvas_->texts.Prepare(*item.text, *item.list, item.clip);
        if (item.picture) {
            item.texture = &pictures_.Get(canvas_->textures, item.ticket, item.picture->Alpha());
            item.picture->CutTo(item.texture->columns);
            item.picture->DeclareCover(quads, order, *item.texture);
        }
        ++order;
    }
}

void Renderer::DrawItems(Quads& quads, TextDrawer& texts) {
    std::optional<Rect> clip;
    for (int order = 0; const Item& item : items_) {
        if (std::exchange(clip, item.clip) != item.clip) quads.Clip(item.clip);
        quads.BeginItem(order++);
        if (item.picture) {
            item.picture->Draw(quads, *item.texture);
        } else {
            texts.Draw(quads, *item.text, *item.list);
        }
    }
}

}  // namespace host
