/*
 * Describes a frame as JSON and gathers the names and characters that the art cannot supply.
 * Rectangles go through their own list's transform to the window before they are rounded, so those
 * from different layers can be compared. Texts and missing art are sought in all the frame's
 * layers, sprites are listed from the game alone, and buttons come from whichever list can be
 * pressed.
 */
#include "look.h"

#include "art/pictures.h"

namespace drive {
namespace {

using platform::DrawList;
using platform::Rect;
using platform::RoundToInt;
using platform::TextDraw;

Json Describe(const Rect& rect) {
    return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
}

Json Describe(const TextDraw& draw, const DrawList& list, host::Typesetter& typesetter) {
    const host::PlacedText placed = typesetter.Place(draw, list.language);
    // The ink's box is mapped through both the text's placing and its own transform, and what
    // results is an upright box around it.
    Rect ink = (draw.transform * placed.ToRect()).Bounds(placed.block->Ink());
    // The clip is applied before the change to window coordinates, because it belongs to the same
    // space as the drawing. Text that is partly clipped reports only its visible part.
    if (draw.clip) ink = Intersection(ink, *draw.clip);
    // The two alphas multiply, so 0.5 and 0.5 give 0.25. Rounding to thousandths below keeps the
    // output short: a third becomes 0.333.
    const float alpha = platform::Clamp01(draw.tint.a * draw.style.color.a);
    return {{"text", draw.style.rich ? platform::WithoutTags(draw.text) : draw.text},
            {"rect", Describe(list.toWindow.Bounds(ink))},
            {"alpha", RoundToInt(alpha * 1000) / 1000.0}};
}

}  // namespace

Json DescribeTexts(const host::Frame& frame, host::Typesetter& typesetter) {
    // An explicit array makes a frame without texts give an empty list; a default Json would be
    // null.
    Json texts = Json::array();
    for (const DrawList* list : frame.Layers()) {
        for (const auto& element : list->gui) {
            if (const auto* text = std::get_if<TextDraw>(&element)) {
                texts.push_back(Describe(*text, *list, typesetter));
            }
        }
    }
    return texts;
}

Json DescribeButtons(const host::Frame& frame) {
    const DrawList& list = frame.gameIsCovered ? frame.overlay : frame.game;
    Json buttons = Json::array();
    for (const platform::ButtonArea& button : list.buttons) {
        buttons.push_back({{"picture", button.picture.Name()},
                           {"text", platform::WithoutTags(button.text)},
                           {"rect", Describe(list.toWindow.Bounds(button.bounds))}});
    }
    return buttons;
}

Json DescribeSprites(const host::Frame& frame) {
    Json sprites = Json::array();
    for (const platform::SpriteDraw& sprite : frame.game.sprites) {
        sprites.push_back({{"picture", sprite.picture.Name()},
                           {"tag", sprite.tag},
                           {"rect", Describe((frame.game.toWindow * sprite.transform).Bounds(sprite.rect))}});
    }
    return sprites;
}

void FindMissing(const host::Frame& frame, const platform::Resources::Changes& changes,
                 host::Typesetter& typesetter, std::set<std::string>& missing) {
    const auto checkPicture = [&](std::string_view name) {
        if (!art::FindPicture(name)) missing.emplace(name);
    };
    // Loaded pictures are checked as well as drawn ones, so a missing one is found even if it
    // never reaches a list. The set keeps a name once, however many frames repeat it.
    for (const std::string& name : changes.loaded) checkPicture(name);
    for (const DrawList* list : frame.Layers()) {
        for (const platform::SpriteDraw& sprite : list->sprites) checkPicture(sprite.picture.Name());
        for (const auto& element : list->gui) {
            if (const auto* text = std::get_if<TextDraw>(&element)) {
                for (const std::string& character : typesetter.MissingCharacters(text->text)) {
                    missing.insert(character);
                }
            } else {
                // Whatever is not a text is taken for a picture, and std::get throws if it is not.
                // A further kind of element needs a branch of its own.
                checkPicture(std::get<platform::PictureDraw>(element).picture.Name());
            }
        }
    }
}

}  // namespace drive
