/*
 * Turns one picture of a draw list into columns and rows of strips, each pairing a stretch of the
 * picture with a share of its texture, which Quads draws as a grid of cells. The constructor fixes
 * the size, the transform to the window and the scale of sliced margins, and the other methods
 * derive their answers from these. Covers and shades have to be declared before the items beneath
 * them are drawn. Draw makes strips by slices or tiles, then trims, splits and feathers them in
 * that order, as feathering leaves them unsorted.
 */
#include "host/render/picture_shape.h"

#include <algorithm>

#include "platform/maths.h"

namespace host {
namespace {

using platform::Affine;
using platform::Rect;
using platform::Vec2;
using Strips = std::vector<Strip>;

/// From this many pixels on, it pays to look for what a picture hides.
constexpr float kLargeArea = 200 * 200;
/// Filling without blending is only about a tenth faster, and drawing the core apart costs another call to
/// the graphics driver, so only a large core is worth it.
constexpr float kLeastUnblendedArea = 320 * 320;
// Tiling beyond this is drawn with this many longer tiles, which bounds the strips that Tiled
// makes.
constexpr float kMostTiles = 256;

// Gives 0 for a picture without margins, which is how IsSliced tells. With margins of 20 above and
// below, a height of 30 and a screen scale of 1, the result is 30 / 40 = 0.75, and the margins
// take 15 each.
float SliceScale(const art::PictureInfo& info, Vec2 size, float screenScale) {
    const double across = info.slices.left + info.slices.right;
    const double down = info.slices.top + info.slices.bottom;
    if (across + down <= 0) return 0;
    // Margins that would overlap shrink together, so that corners keep their shape.
    double scale = down > 0 ? std::min<double>(screenScale, size.y / down) : size.y / info.size.height;
    if (across > 0) scale = std::min(scale, size.x / across);
    return static_cast<float>(scale);
}

// Margins keep their scale and the middle takes up the rest. A length of 200 for a design length
// of 100, with margins of 10 and 20 at scale 1, gives 0 to 10, 10 to 180 and 180 to 200, showing
// the texture from 0 to 0.1, to 0.8 and to 1.
Strips Sliced(float length, double designLength, double before, double after, float scale) {
    const float middleFrom = static_cast<float>(before) * scale;
    const float middleTo = length - static_cast<float>(after) * scale;
    const auto textureFrom = static_cast<float>(before / designLength);
    const auto textureTo = static_cast<float>(1 - after / designLength);
    Strips strips{{0, middleFrom, 0, textureFrom},
                  {middleFrom, middleTo, textureFrom, textureTo},
                  {middleTo, length, textureTo, 1}};
    // A missing margin, or a middle that the margins have used up, leaves an empty strip.
    std::erase_if(strips, [](const Strip& strip) { return strip.to <= strip.from; });
    return strips;
}

// The last tile may be a part: 2.5 repeats over a length of 100 give strips to 40, 80 and 100, and
// the last shows the texture from 0 to 0.5.
Strips Tiled(float length, float repeats) {
    repeats = repeats > 0 ? std::min(repeats, kMostTiles) : 1;
    Strips strips;
    for (int tile = 0; static_cast<float>(tile) < repeats; ++tile) {
        const auto from = static_cast<float>(tile);
        const float to = std::min(from + 1, repeats);
        strips.push_back({from / repeats * length, to / repeats * length, 0, to - from});
    }
    return strips;
}

/// Splits the strips that cross `inTexture`.
void SplitAt(Strips& strips, float inTexture) {
    for (auto strip = strips.begin(); strip != strips.end(); ++strip) {
        // A strip that merely touches the edge stays whole, so no empty strip arises and the
        // division below is never by zero.
        if (inTexture <= strip->textureFrom || inTexture >= strip->textureTo) continue;
        const float share = (inTexture - strip->textureFrom) / (strip->textureTo - strip->textureFrom);
        const Strip first{strip->from, std::lerp(strip->from, strip->to, share), strip->textureFrom,
                          inTexture};
        *strip = {first.to, strip->to, inTexture, strip->textureTo};
        // The iterator now stands on the first half. The loop goes on to the second, which begins
        // at the edge and so is not split again.
        strip = strips.insert(strip, first);
    }
}

/// Drops what shows nothing of the texture between `from` and `to`.
void Trim(Strips& strips, float from, float to) {
    // After both splits each strip lies wholly inside or outside, so whole strips can be dropped.
    // An empty range drops them all.
    SplitAt(strips, from);
    SplitAt(strips, to);
    std::erase_if(strips,
                  [=](const Strip& strip) { return strip.textureTo <= from || strip.textureFrom >= to; });
}

/// Lets both ends fade out over one pixel of the window, which is `pixel` long.
void Feather(Strips& strips, float pixel) {
    if (strips.empty()) return;
    // Copied before either end moves, because a single strip is both first and last. The strips
    // must still be sorted here.
    const Strip first = strips.front();
    const Strip last = strips.back();
    // Half the pixel is taken from inside and half lies outside. A strip shorter than a pixel
    // gives up half its length at each end, so that the ends meet in its middle and do not cross.
    strips.front().from += std::min(pixel, first.to - first.from) / 2;
    strips.back().to -= std::min(pixel, last.to - last.from) / 2;
    const Strip before{
        first.from - pixel / 2, strips.front().from, first.textureFrom, first.textureFrom, 0, 1};
    const Strip after{strips.back().to, last.to + pixel / 2, last.textureTo, last.textureTo, 1, 0};
    strips.insert(strips.end(), {before, after});
}

Vec2 AxisZooms(const Affine& transform) {
    return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

/// A picture shown at about the size of its texture is put pixel on pixel, which keeps it sharp.
Affine SnappedToPixels(const Affine& toWindow, Vec2 size, Vec2 pixels) {
    // Signed, so that a mirrored picture stays mirrored when it takes the texture's size.
    const Vec2 shown{toWindow.a * size.x, toWindow.d * size.y};
    const Vec2 exact{std::copysign(pixels.x, shown.x), std::copysign(pixels.y, shown.y)};
    if (!IsUpright(toWindow) || (shown - exact).Length() > 1) return toWindow;
    const Vec2 corner = Vec2{toWindow.tx, toWindow.ty} + (shown - exact) * 0.5f;
    return {exact.x / size.x, 0, 0, exact.y / size.y, std::round(corner.x), std::round(corner.y)};
}

}  // namespace

float ZoomOf(const Affine& transform) {
    const Vec2 zooms = AxisZooms(transform);
    return std::max(zooms.x, zooms.y);
}

// Mirroring and a half turn leave both of these entries at zero and so count as upright; a quarter
// turn does not.
bool IsUpright(const Affine& transform) {
    constexpr float kNoTurn = 1e-4f;
    return std::abs(transform.b) + std::abs(transform.c) < kNoTurn;
}

// Keeps pointers to `draw` and `info`, which must outlive the shape. A negative width runs
// leftwards from the rectangle's x: with x 100 and width -40, points 0 to 40 of the picture land
// on 100 to 60.
PictureShape::PictureShape(const platform::PictureDraw& draw, const art::PictureInfo& info,
                           const platform::DrawList& list)
    : draw_(&draw),
      info_(&info),
      size_(std::abs(draw.rect.width), std::abs(draw.rect.height)),
      toWindow_(
          list.toWindow * draw.transform * Affine::Translation({draw.rect.x, draw.rect.y}) *
          Affine::Scaling({std::copysign(1.0f, draw.rect.width), std::copysign(1.0f, draw.rect.height)})),
      sliceScale_(SliceScale(info, size_, static_cast<float>(list.size.height / art::kDesignHeight))) {}

// For a tiled picture this is the stretch of one tile: a width of 200 with 2 tiles of a design
// width of 50 gives 2. For a sliced one the margins decide, however far the middle is stretched.
Vec2 PictureShape::Stretch() const {
    if (IsSliced()) return {sliceScale_, sliceScale_};
    const Vec2 tiling = draw_->material.tiling;
    return {size_.x / tiling.x / info_->size.width, size_.y / tiling.y / info_->size.height};
}

float PictureShape::Detail() const {
    const Vec2 stretch = Stretch();
    return std::max(stretch.x, stretch.y);
}

float PictureShape::ShownDetail() const {
    return ZoomOf(toWindow_ * Affine::Scaling(Stretch()));
}

Columns PictureShape::ColumnsIn(const Rect& area) const {
    if (!IsPlain() || !IsUpright(toWindow_)) return {};
    // The area is brought into the picture's own units, so mirroring needs no case of its own. An
    // area wholly to one side clamps to columns of no width.
    const Rect within = toWindow_.Inverse().Bounds(area);
    return {platform::Clamp01(within.x / size_.x), platform::Clamp01(within.Right() / size_.x)};
}

void PictureShape::CutTo(Columns columns) {
    toWindow_ = toWindow_ * Affine::Translation({columns.left * size_.x, 0});
    size_.x *= columns.Width();
}

bool PictureShape::IsPlain() const {
    return !IsSliced() && draw_->material.cutoff <= 0 && draw_->material.tiling == Vec2{1, 1};
}

float PictureShape::ShownArea() const {
    const Vec2 zooms = AxisZooms(toWindow_);
    return size_.x * zooms.x * size_.y * zooms.y;
}

Stamp PictureShape::StampOf(const Texture& texture) const {
    return {texture, SnappedToPixels(toWindow_, size_, texture.size), draw_->tint, draw_->material.blend};
}

void PictureShape::DeclareCover(Quads& quads, int order, const Texture& texture) const {
    if (ShownArea() < kLargeArea || !IsPlain()) return;
    const Stamp stamp = StampOf(texture);
    // The core is given in shares of the texture, which are shares of the picture only while it is
    // plain.
    const Rect core = Affine::Scaling(size_).Bounds(texture.opacity.core);
    if (stamp.IsSolid() && core.width > 0) quads.AddCover(order, core, stamp.toWindow);
}

void PictureShape::DeclareShade(Quads& quads, int order, const art::Image& painting) const {
    // The inverse takes a point of the window to shares of the picture's sides, as the shade's
    // painting is sampled. `quads` keeps the address of `painting`, which must last until the
    // frame's items are drawn.
    quads.AddShade({order, &painting, (toWindow_ * Affine::Scaling(size_)).Inverse(), draw_->tint.a});
}

void PictureShape::Draw(Quads& quads, const Texture& texture) const {
    const Stamp stamp = StampOf(texture);
    const platform::Material& material = draw_->material;
    // The cutoff is the part left out: 0.25 leaves a sweep of 0.75 of a turn.
    if (material.cutoff > 0) return quads.DrawSweep(stamp, size_, 1 - material.cutoff);

    const art::Slices& slices = info_->slices;
    Strips columns = IsSliced() ? Sliced(size_.x, info_->size.width, slices.left, slices.right, sliceScale_)
                                : Tiled(size_.x, material.tiling.x);
    Strips rows = IsSliced() ? Sliced(size_.y, info_->size.height, slices.top, slices.bottom, sliceScale_)
                             : Tiled(size_.y, material.tiling.y);
    if (const Rect& ink = texture.opacity.ink; IsPlain()) {
        Trim(columns, ink.x, ink.Right());
        Trim(rows, ink.y, ink.Bottom());
    }
    // The core's shares scale the shown area: a picture of 400 by 300 with a core of 0.9 by 0.9
    // has 97200 pixels, fewer than the 102400 needed, and stays in one piece. Splitting at the
    // core's edges lets DrawGrid find cells that lie wholly within it.
    if (const Rect& core = texture.opacity.core;
        stamp.IsSolid() && ShownArea() * core.width * core.height >= kLeastUnblendedArea) {
        for (const float edge : {core.x, core.Right()}) SplitAt(columns, edge);
        for (const float edge : {core.y, core.Bottom()}) SplitAt(rows, edge);
    }
    // Strips are measured in the picture's units, so a pixel of the window is one over the zoom:
    // half a unit at a zoom of 2.
    if (texture.opacity.hardEdge && !IsUpright(toWindow_)) {
        const Vec2 zooms = AxisZooms(toWindow_);
        Feather(columns, 1 / zooms.x);
        Feather(rows, 1 / zooms.y);
    }
    quads.DrawGrid(stamp, columns, rows);
}

}  // namespace host
