/*
 * Uploads images as textures, packing small ones onto shared square pages so that many can be
 * drawn without a change of texture. A page is divided into shelves and each shelf into free gaps;
 * an upload takes the first fitting place on the oldest page that has one, and opens a new page if
 * none does. The returned texture carries a lease, whose last copy gives the place back when it
 * goes. Pages without leases stay for reuse until `Tidy` drops them. Larger images bypass all this
 * and get a texture to themselves.
 */
#include "host/render/texture.h"

#include <algorithm>
#include <optional>

namespace host {
namespace {

/// Of a page, which takes 1 MB.
constexpr int kPageSide = 512;
/// A picture with a longer side has a texture of its own.
constexpr int kLongestShared = kPageSide / 2;
/// Shelves are as high as the picture that opened them, rounded up to this.
constexpr int kShelfStep = 8;
/// Each picture is copied with a border of its own edge pixels, so that filtering at its edge finds what it
/// would find in a texture of its own.
constexpr int kBorder = 1;

std::shared_ptr<SDL_Texture> NewTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    // Both callers test for null: one falls back to a texture of the image's own size, the other
    // returns an empty `Texture`.
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, SDL_DestroyTexture};
}

// An image of 3 by 2 becomes 5 by 4, and its columns are read as 0, 0, 1, 2, 2. Both sides must be
// at least 1, or the clamping has no valid range; `Upload` turns empty images away first.
std::vector<std::uint32_t> Bordered(const art::Image& image) {
    const int width = image.width + 2 * kBorder;
    const int height = image.height + 2 * kBorder;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::size_t row =
            static_cast<std::size_t>(std::clamp(y - kBorder, 0, image.height - 1)) * image.width;
        for (int x = 0; x < width; ++x)
            pixels.push_back(image.pixels[row + std::clamp(x - kBorder, 0, image.width - 1)]);
    }
    return pixels;
}

}  // namespace

/// Shelves of places, one above the other, each as high as the picture that opened it.
struct TextureMaker::Page {
    // Free room on a shelf. Gaps are never empty and never touch each other, since `TakeFrom`
    // erases used-up ones and `Give` merges neighbours.
    struct Gap {
        int left;
        int width;
    };
    struct Shelf {
        int top;
        int height;
        std::vector<Gap> gaps;  ///< From left to right.

        // Enough of a test because free neighbours are always merged.
        bool IsEmpty() const { return gaps.size() == 1 && gaps.front().width == kPageSide; }
    };

    std::shared_ptr<SDL_Texture> texture;
    std::vector<Shelf> shelves;
    // How many places are taken; at 0, `Tidy` may drop the page.
    int leases = 0;

    std::optional<SDL_Rect> Take(int width, int height) {
        // A height of 34 is rounded up to 40, and shelves up to 50 high are accepted: those of 40
        // and 48 will do, one of 56 will not.
        const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        for (Shelf& shelf : shelves) {
            // A much higher shelf would waste the room above the picture.
            if (shelf.height < height || shelf.height > shelfHeight + shelfHeight / 4) continue;
            if (const auto place = TakeFrom(shelf, width, height)) return place;
        }
        const int bottom = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (bottom + shelfHeight > kPageSide) return std::nullopt;
        shelves.push_back({bottom, shelfHeight, {{0, kPageSide}}});
        return TakeFrom(shelves.back(), width, height);
    }

    // `place` must be just as `Take` returned it. Its top identifies the shelf, which still exists
    // because a shelf with a taken place is not empty. Empty shelves are removed from the end
    // alone, so the others keep their tops; one in the middle keeps its height until those after
    // it are gone.
    void Give(const SDL_Rect& place) {
        --leases;
        const auto shelf = std::ranges::find(shelves, place.y, &Shelf::top);
        auto& gaps = shelf->gaps;
        auto gap = gaps.insert(std::ranges::lower_bound(gaps, place.x, {}, &Gap::left), {place.x, place.w});
        // The right neighbour is merged first, as erasing it leaves `gap` and what precedes it
        // valid. Giving back 10 to 30 between gaps 0 to 10 and 30 to 512 leaves a single gap of
        // 512.
        if (const auto next = gap + 1; next != gaps.end() && gap->left + gap->width == next->left) {
            gap->width += next->width;
            gaps.erase(next);
        }
        if (gap != gaps.begin()) {
            if (const auto before = gap - 1; before->left + before->width == gap->left) {
                before->width += gap->width;
                gaps.erase(gap);
            }
        }
        while (!shelves.empty() && shelves.back().IsEmpty()) shelves.pop_back();
    }

private:
    std::optional<SDL_Rect> TakeFrom(Shelf& shelf, int width, int height) {
        const auto gap =
            std::ranges::find_if(shelf.gaps, [&](const Gap& each) { return each.width >= width; });
        if (gap == shelf.gaps.end()) return std::nullopt;
        // Copied before the gap shrinks from its left end, which changes `left`.
        const SDL_Rect place{gap->left, shelf.top, width, height};
        gap->left += width;
        gap->width -= width;
        if (gap->width == 0) shelf.gaps.erase(gap);
        ++leases;
        return place;
    }
};

Texture TextureMaker::Upload(const art::Image& image, const Opacity& opacity) {
    if (image.width <= 0 || image.height <= 0) return {};
    if (std::max(image.width, image.height) > kLongestShared) return UploadAlone(image, opacity);
    const int width = image.width + 2 * kBorder;
    const int height = image.height + 2 * kBorder;

    std::optional<SDL_Rect> place;
    // The search fills `place` as it goes: it stops at the first page that has room, and `place`
    // then holds the room taken there.
    auto page = std::ranges::find_if(
        pages_, [&](const auto& each) { return (place = each->Take(width, height)).has_value(); });
    if (page == pages_.end()) {
        auto added = std::make_shared<Page>();
        added->texture = NewTexture(renderer_, kPageSide, kPageSide);
        // The driver may still have room for a smaller texture when it has none for a page.
        if (!added->texture) return UploadAlone(image, opacity);
        // Cannot fail on a new page: with its border the image is at most 258 wide, and its shelf
        // at most 264 high.
        place = added->Take(width, height);
        page = pages_.insert(pages_.end(), std::move(added));
    }
    const std::vector<std::uint32_t> pixels = Bordered(image);
    SDL_UpdateTexture((*page)->texture.get(), &*place, pixels.data(), width * 4);

    constexpr auto kSide = static_cast<float>(kPageSide);
    // The border is left out of the part that is shown: an image 30 wide placed at 0 starts at
    // 1/512 and spans 30/512.
    Texture texture{
        (*page)->texture,
        {static_cast<float>(place->x + kBorder) / kSide, static_cast<float>(place->y + kBorder) / kSide,
         static_cast<float>(image.width) / kSide, static_cast<float>(image.height) / kSide},
        {image.width, image.height},
        opacity};
    // The pointer is null, yet its deleter still runs when the last copy goes. Holding the page in
    // it keeps `Give` valid even if the maker is gone by then.
    texture.lease =
        std::shared_ptr<void>(nullptr, [holder = *page, at = *place](void*) { holder->Give(at); });
    return texture;
}

// Needs no lease, since the texture is freed with the last holder of its pixels.
Texture TextureMaker::UploadAlone(const art::Image& image, const Opacity& opacity) const {
    Texture texture{
        NewTexture(renderer_, image.width, image.height), {0, 0, 1, 1}, {image.width, image.height}, opacity};
    if (!texture.pixels) return {};
    SDL_UpdateTexture(texture.pixels.get(), nullptr, image.pixels.data(), image.width * 4);
    return texture;
}

void TextureMaker::Tidy() {
    std::erase_if(pages_, [](const auto& page) { return page->leases == 0; });
}

}  // namespace host
