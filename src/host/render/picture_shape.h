#pragma once

#include "host/render/quads.h"

namespace host {

/// The larger of the two factors by which a transform stretches its axes.
float ZoomOf(const platform::Affine& transform);
/// Whether a transform neither turns nor shears.
bool IsUpright(const platform::Affine& transform);

/// The geometry of one picture of a draw list: its mirroring, slices, tiles and sweep.
class PictureShape {
public:
    PictureShape(const platform::PictureDraw& draw, const art::PictureInfo& info,
                 const platform::DrawList& list);

    /// The list's pixels to one of the picture's design pixels, before the transform.
    float Detail() const;
    /// The window's pixels to one of the picture's design pixels.
    float ShownDetail() const;
    float Alpha() const { return draw_->tint.a; }
    platform::Rect Bounds() const { return toWindow_.Bounds({0, 0, size_.x, size_.y}); }
    /// What lies within `area` of the window; all of it, unless it is a plain, upright picture.
    Columns ColumnsIn(const platform::Rect& area) const;
    /// Makes it the shape of these columns alone.
    void CutTo(Columns columns);

    /// Neither sliced, tiled nor cut by a sweep.
    bool IsPlain() const;
    /// Tells `quads` what the picture will hide, if that is much.
    void DeclareCover(Quads& quads, int order, const Texture& texture) const;
    /// Tells `quads` that it is a shade, painted small in `painting`.
    void DeclareShade(Quads& quads, int order, const art::Image& painting) const;
    void Draw(Quads& quads, const Texture& texture) const;

private:
    bool IsSliced() const { return sliceScale_ > 0; }
    /// In the window's pixels.
    float ShownArea() const;
    platform::Vec2 Stretch() const;
    Stamp StampOf(const Texture& texture) const;

    const platform::PictureDraw* draw_;
    const art::PictureInfo* info_;
    platform::Vec2 size_;
    platform::Affine toWindow_;  ///< From the picture's top left corner, mirrored if it is.
    float sliceScale_;           ///< The list's pixels to a design pixel of the margins; 0 without any.
};

}  // namespace host
