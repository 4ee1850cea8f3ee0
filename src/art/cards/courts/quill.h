#pragma once

#include <optional>
#include <string_view>

#include "art/cards/ornament.h"

namespace art::cards {

/// The inks and the manner in which a design prints its figures.
struct Palette {
    Ink line{};
    Ink linen{};
    Ink skin{};
    Ink hair{};
    Ink gold{};
    Ink red{};
    Ink blue{};
    Ink dark{};
    Ink steel{};
    Ink green{};
    double outline = 0.8;           ///< The width of the line around shapes; 0 for none.
    bool engraved = false;          ///< Dark inks become hatching over a pale wash.
    std::optional<Ink> motifs{};    ///< One ink for all patterns, where the cloths have no colour.
    std::optional<Ink> features{};  ///< For eyes and creases, where the outline would not show on skin.
};

/// Which ink of a palette a part of a figure takes.
using Tone = Ink Palette::*;

namespace tone {
inline constexpr Tone kLine = &Palette::line;
inline constexpr Tone kLinen = &Palette::linen;
inline constexpr Tone kSkin = &Palette::skin;
inline constexpr Tone kHair = &Palette::hair;
inline constexpr Tone kGold = &Palette::gold;
inline constexpr Tone kRed = &Palette::red;
inline constexpr Tone kBlue = &Palette::blue;
inline constexpr Tone kDark = &Palette::dark;
inline constexpr Tone kSteel = &Palette::steel;
inline constexpr Tone kGreen = &Palette::green;
}  // namespace tone

/// A pattern woven into a cloth or a band.
struct Weave {
    Motif motif{};
    Tone tone = tone::kLine;
};

/// Draws figures from path data in the manner of a palette, so that one drawing serves many designs.
/// What is drawn later covers what was drawn before.
class Quill {
public:
    Quill(cairo_t* cr, const Palette& palette);

    /// A quill whose origin is moved, turned and scaled. Line widths stay as they are.
    Quill At(Point origin, double degrees = 0, double scale = 1) const;
    /// A quill that also draws the mirror image about x = 0. An open path from that axis back to it makes
    /// one whole shape.
    Quill Mirrored() const;

    /// Filled and outlined.
    void Shape(Tone tone, std::string_view path) const;
    /// A shape covered with a pattern.
    void Cloth(Tone tone, std::string_view path, Weave weave, double size = 6) const;
    /// Filled only.
    void Patch(Tone tone, std::string_view path) const;
    /// A translucent patch: a shadow, a blush or a highlight.
    void Wash(Tone tone, std::string_view path, double strength = 0.2) const;
    /// An outlined ribbon that follows the path.
    void Band(Tone tone, std::string_view path, double width, Weave weave = {}) const;
    /// A crease, a strand or a feature of a face.
    void Line(std::string_view path, double width = 0.6) const;
    void Line(Tone tone, std::string_view path, double width) const;
    /// A solid feature of a face.
    void Mark(std::string_view path) const;
    void Pupil(Point center, double radius) const;
    void Bead(Tone tone, Point center, double radius) const;
    /// A string of beads.
    void Beads(Tone tone, std::string_view path, double radius) const;

private:
    template <typename AddPath>
    void Trace(const AddPath& add) const;
    void TracePath(std::string_view path) const;
    void FillKeepingPath(Tone tone) const;
    void Outline() const;
    Ink Solid(Tone tone) const;
    Ink FeatureInk() const;
    Ink MotifInk(Weave weave) const;

    cairo_t* cr_;
    const Palette* palette_;
    cairo_matrix_t placement_{};
    std::optional<cairo_matrix_t> reflection_;  ///< Where the mirror image goes.
};

}  // namespace art::cards
