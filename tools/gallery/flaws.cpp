#include "flaws.h"

#include <algorithm>

#include "platform/rich_text.h"

namespace gallery {
namespace {

using platform::Affine;
using platform::DrawList;
using platform::Rect;

/// A text that is fainter than this is on its way in or out, or is an ornament.
constexpr float kFaintest = 0.3f;

// In pixels of a 540 x 960 screen.
constexpr float kSmallestEm = 11;
constexpr float kSlack = 1.5f;

struct Ink {
    std::string quoted;
    Rect box;
    Affine toGui;
    float em;

    Rect Bounds() const { return toGui.Bounds(box); }
    /// The upright box of the other in the frame of this one, which matters where they slant.
    bool Reaches(const Ink& other, float slack) const {
        const Rect shared = Intersection(box, (toGui.Inverse() * other.toGui).Bounds(other.box));
        return shared.width > slack && shared.height > slack;
    }
};

Ink InkOf(const platform::TextDraw& draw, const DrawList& list, host::Typesetter& typesetter) {
    const host::PlacedText placed = typesetter.Place(draw, list.language);
    const Affine toGui = draw.transform * placed.ToRect();
    std::string text = platform::WithoutTags(draw.text);
    std::ranges::replace(text, '\n', ' ');
    Rect box = placed.block->Ink();
    if (draw.clip) box = Intersection(box, toGui.Inverse().Bounds(*draw.clip));
    return {'"' + text + '"', box, toGui, placed.block->Em() * std::hypot(toGui.a, toGui.b)};
}

/// A board is what hides the texts that were drawn before it.
bool IsBoard(const platform::PictureDraw& draw) {
    return draw.picture.Name().starts_with("Menu/rate");
}

std::vector<Ink> VisibleInks(const DrawList& list, host::Typesetter& typesetter) {
    const Rect screen{0, 0, list.size.width, list.size.height};
    std::vector<Ink> inks;
    for (const auto& element : list.gui) {
        if (const auto* text = std::get_if<platform::TextDraw>(&element)) {
            if (text->tint.a * text->style.color.a < kFaintest) continue;
            Ink ink = InkOf(*text, list, typesetter);
            if (ink.box.width > 0 && ink.Bounds().Overlaps(screen)) inks.push_back(std::move(ink));
        } else if (const auto& picture = std::get<platform::PictureDraw>(element); IsBoard(picture)) {
            const Rect board = picture.transform.Bounds(picture.rect);
            std::erase_if(inks, [&](const Ink& ink) { return ink.Bounds().Overlaps(board); });
        }
    }
    return inks;
}

void Inspect(const DrawList& list, host::Typesetter& typesetter, std::vector<std::string>& flaws) {
    const Rect screen{0, 0, list.size.width, list.size.height};
    const float pixel = std::min(screen.width / 540, screen.height / 960);
    const std::vector<Ink> inks = VisibleInks(list, typesetter);
    for (auto ink = inks.begin(); ink != inks.end(); ++ink) {
        const Rect bounds = ink->Bounds();
        if (bounds.x < 0 || bounds.y < 0 || bounds.Right() > screen.width || bounds.Bottom() > screen.height)
            flaws.push_back(ink->quoted + " leaves the screen");
        if (ink->em < kSmallestEm * pixel) flaws.push_back(ink->quoted + " is too small");
        for (auto other = inks.begin(); other != ink; ++other) {
            if (ink->Reaches(*other, kSlack * pixel) && other->Reaches(*ink, kSlack * pixel))
                flaws.push_back(ink->quoted + " overlaps " + other->quoted);
        }
    }
}

}  // namespace

std::vector<std::string> FindFlawedTexts(const host::Frame& frame, host::Typesetter& typesetter) {
    std::vector<std::string> flaws;
    for (const DrawList* list : frame.Layers()) Inspect(*list, typesetter, flaws);
    return flaws;
}

}  // namespace gallery
