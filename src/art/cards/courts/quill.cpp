/*
 * Turns path strings into filled, patterned and outlined figures in the inks of a palette. The
 * drawing methods lay a path through Trace, under the quill's placement and, on a mirrored quill,
 * again under its reflection, and then paint both copies together. The matrices are in force only
 * while points are added, so widths and hatching keep their size on a scaled quill. Painting goes
 * from fill to pattern to outline, with the path kept alive between the steps.
 */
#include "art/cards/courts/quill.h"

#include "art/cards/card.h"

namespace art::cards {
namespace {

constexpr double kHatchStep = 2.1;
/// Inks lighter than this are left unhatched in an engraving.
constexpr double kPalestHatched = 0.4;

/// Calls `draw` clipped to the current path, which is still there afterwards.
template <typename Draw>
void Inside(cairo_t* cr, const Draw& draw) {
    // Clipping consumes the path, and restoring the cairo state does not bring it back, so a copy
    // is taken first and appended once the clip is gone. `draw` must leave no path of its own, or
    // that would join the one restored here.
    const PathCopy path(cairo_copy_path(cr));
    {
        const Saved saved(cr);
        cairo_clip(cr);
        draw();
    }
    cairo_append_path(cr, path.get());
}

}  // namespace

Quill::Quill(cairo_t* cr, const Palette& palette) : cr_(cr), palette_(&palette) {
    cairo_matrix_init_identity(&placement_);
}

// Cairo applies the last call first: a point is scaled, then turned, then moved. The reflection
// takes the same steps inside its flip, so moving a mirrored quill by 10 puts its copies at 10 and
// -10 from the axis.
Quill Quill::At(Point origin, double degrees, double scale) const {
    const auto move = [&](cairo_matrix_t& matrix) {
        cairo_matrix_translate(&matrix, origin.x, origin.y);
        cairo_matrix_rotate(&matrix, Radians(degrees));
        cairo_matrix_scale(&matrix, scale, scale);
    };
    Quill moved = *this;
    move(moved.placement_);
    if (moved.reflection_) move(*moved.reflection_);
    return moved;
}

Quill Quill::Mirrored() const {
    Quill mirrored = *this;
    // Flips about the quill's own x = 0: with the origin at 50, x = 13 lands on 63 and 37. A
    // second call replaces the earlier reflection, so there are at most two copies.
    cairo_matrix_scale(&mirrored.reflection_.emplace(placement_), -1, 1);
    return mirrored;
}

// Points are transformed as they are added, so they stay put when the matrix is restored. A half
// that starts and ends on the axis is closed by the fill but not by the stroke, which leaves no
// line down the middle.
template <typename AddPath>
void Quill::Trace(const AddPath& add) const {
    const auto place = [&](const cairo_matrix_t& matrix) {
        const Saved saved(cr_);
        cairo_transform(cr_, &matrix);
        add();
    };
    place(placement_);
    if (reflection_) place(*reflection_);
}

void Quill::TracePath(std::string_view path) const {
    Trace([&] { Path(cr_, path); });
}

Ink Quill::Solid(Tone tone) const {
    return palette_->engraved ? (palette_->*tone).Mixed(palette_->linen, 0.2) : palette_->*tone;
}

Ink Quill::FeatureInk() const {
    return palette_->features.value_or(palette_->line);
}

Ink Quill::MotifInk(Weave weave) const {
    return palette_->motifs.value_or(palette_->*weave.tone);
}

void Quill::FillKeepingPath(Tone tone) const {
    SetInk(cr_, Solid(tone));
    cairo_fill_preserve(cr_);
    const double darkness = 1 - (palette_->*tone).Brightness();
    if (!palette_->engraved || darkness < kPalestHatched) return;
    Inside(cr_, [&] {
        Hatch(cr_, tone == tone::kRed ? 50 : -35, kHatchStep);
        Stroke(cr_, palette_->line, darkness * 0.75);
    });
}

void Quill::Outline() const {
    Stroke(cr_, palette_->line, palette_->outline);
}

void Quill::Shape(Tone tone, std::string_view path) const {
    TracePath(path);
    FillKeepingPath(tone);
    Outline();
}

void Quill::Cloth(Tone tone, std::string_view path, Weave weave, double size) const {
    TracePath(path);
    FillKeepingPath(tone);
    // Trellis and scales join up; other motifs stand free.
    const bool joined = weave.motif == kTrellis || weave.motif == kScale;
    Inside(cr_, [&] {
        const Saved saved(cr_, {placement_.x0, placement_.y0});
        Diaper(cr_, weave.motif, size, joined ? size : size * 1.7);
        Fill(cr_, MotifInk(weave));
    });
    Outline();
}

void Quill::Patch(Tone tone, std::string_view path) const {
    Wash(tone, path, 1);
}

void Quill::Wash(Tone tone, std::string_view path, double strength) const {
    TracePath(path);
    Fill(cr_, (palette_->*tone).Faded(strength));
}

void Quill::Band(Tone tone, std::string_view path, double width, Weave weave) const {
    TracePath(path);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    const auto lay = [&](Ink ink, double breadth) {
        SetInk(cr_, ink);
        cairo_set_line_width(cr_, breadth);
        cairo_stroke_preserve(cr_);
    };
    const double inner = width - palette_->outline;
    if (palette_->outline > 0) lay(palette_->line, width + palette_->outline);
    lay(Solid(tone), inner);
    if (weave.motif.empty()) return cairo_new_path(cr_);
    StampAlong(cr_, weave.motif, inner, inner);
    Fill(cr_, MotifInk(weave));
}

void Quill::Line(std::string_view path, double width) const {
    TracePath(path);
    Stroke(cr_, FeatureInk(), width);
}

void Quill::Line(Tone tone, std::string_view path, double width) const {
    TracePath(path);
    Stroke(cr_, MotifInk({.tone = tone}), width);
}

void Quill::Mark(std::string_view path) const {
    TracePath(path);
    Fill(cr_, FeatureInk());
}

void Quill::Pupil(Point center, double radius) const {
    Trace([&] { Circle(cr_, center, radius); });
    Fill(cr_, FeatureInk());
}

void Quill::Bead(Tone tone, Point center, double radius) const {
    Trace([&] { Circle(cr_, center, radius); });
    SetInk(cr_, Solid(tone));
    cairo_fill_preserve(cr_);
    Stroke(cr_, palette_->line, palette_->outline * 0.75);
}

void Quill::Beads(Tone tone, std::string_view path, double radius) const {
    TracePath(path);
    // The stations lie on a path that is already placed and mirrored, so a quill with its own
    // placement would move them twice. The radius is therefore not scaled by At, and beads two
    // radii apart just touch.
    const Quill unmoved(cr_, *palette_);
    for (const Station& station : Stations(cr_, 2 * radius)) unmoved.Bead(tone, station.at, radius);
}

}  // namespace art::cards
