/*
 * Registers the pictures of the chip sets: thumbnails, chips on the felt and chips in the rack.
 * The painters handed to the catalogue hold references into the constant tables below, which live
 * as long as the program. When a painter for a chip runs, `MakeFace` renders the face once into a
 * pattern, and `LayFace` lays it down over a shadow, cut to a circle.
 */
#include <cmath>
#include <string>

#include "art/catalogue.h"
#include "art/chips/chip_faces.h"
#include "art/motifs.h"
#include "art/thumbnail.h"

namespace art {
namespace {

constexpr Size kOnFelt{86, 86};
constexpr Size kInRack{83, 83};

// `PaintThumbnail` picks chips by their index here, so an entry added in the middle changes the
// thumbnails.
constexpr Denomination kDenominations[] = {
    {"1", "1", Rgb(0xe9e6dc), Rgb(0x2456a8)},           {"5", "5", Rgb(0xc8202b), Rgb(0xf3c13a)},
    {"10", "10", Rgb(0x1c5fc4), Rgb(0xf08a3c)},         {"50", "50", Rgb(0x1c9a48), Rgb(0xf5dd55)},
    {"100", "100", Rgb(0x25262b), Rgb(0xe8b64a)},       {"500", "500", Rgb(0x7434b0), Rgb(0x6fd6c4)},
    {"1000", "1K", Rgb(0xeab214), Rgb(0xa3281f)},       {"10000", "10K", Rgb(0x0f97a3), Rgb(0xf7d79a)},
    {"50000", "50K", Rgb(0xe4601a), Rgb(0x27356e)},     {"100000", "100K", Rgb(0x2a3590), Rgb(0x7cc5f2)},
    {"500000", "500K", Rgb(0xd83f8c), Rgb(0x4a1c56)},   {"1000000", "1M", Rgb(0x76a51c), Rgb(0x1e4a2a)},
    {"10000000", "10M", Rgb(0x801630), Rgb(0xf0b9a0)},  {"100000000", "100M", Rgb(0x7d93ab), Rgb(0x1f2d45)},
    {"1000000000", "1B", Rgb(0xb8860b), Rgb(0x1d1a16)},
};

/// The Onyx rack shows one chip without a value, on which the table prints its own labels.
constexpr Denomination kBlank{"", "", kWhite, kWhite};

using Face = void (*)(cairo_t*, const Denomination&);

struct ChipSet {
    const char* folder;
    Face face;
    const char* thumbnail;
    Ink cloth;  ///< What the chips lie on in the thumbnail.
    bool blankRack = false;
};

constexpr ChipSet kChipSets[] = {
    {"ChipsOriginal", PaintClassicFace, "ClassicChips", Rgb(0x14703f)},
    {"ChipsBlack", PaintOnyxFace, "OnyxChips", Rgb(0x4a4f58), true},
    {"ChipsLegacy", PaintLegacyFace, "LegacyChips", Rgb(0x6b1a22)},
    {"ChipsWood", PaintTimberFace, "WoodenChips", Rgb(0x24503a)},
    {"ChipsNight", PaintNightFace, "NightChips", Rgb(0x2a2658)},
    {"ChipsStandard", PaintStandardFace, "StandardChips", Rgb(0x14588a)},
};

/// The face, with its rounded edge catching the light, to be laid down by `LayFace`.
Pattern MakeFace(cairo_t* cr, Face face, const Denomination& chip) {
    const Saved saved(cr);
    cairo_rectangle(cr, -kChipRadius - 1, -kChipRadius - 1, 2 * kChipRadius + 2, 2 * kChipRadius + 2);
    // Bounds the group below to the chip, with one unit to spare for the face that is painted past
    // the edge.
    cairo_clip(cr);
    cairo_push_group(cr);
    face(cr, chip);
    // Stops are shares of the radius of 50: the light starts at 43, peaks at 47, and turns to a
    // shade that is darkest at the edge.
    SetRadial(cr, {}, kChipRadius,
              {{0.86, kWhite.Faded(0)},
               {0.94, kWhite.Faded(0.14)},
               {0.96, kBlack.Faded(0.05)},
               {1, kBlack.Faded(0.5)}});
    cairo_paint(cr);
    return Pattern(cairo_pop_group(cr));
}

void LayFace(cairo_t* cr, const Pattern& face) {
    // The pattern follows the current transform, so a shifted context lays the face down shifted.
    cairo_set_source(cr, face.get());
    Circle(cr, {}, kChipRadius);
    cairo_fill(cr);
}

/// On the felt a chip may lie at any angle, so its light and shadow are the same all round.
void PaintOnFelt(cairo_t* cr, Face face, const Denomination& chip) {
    constexpr double kShadowRadius = 56;
    // The shadow, not the chip, fills the picture: 43 / 56 scales the chip's radius of 50 to about
    // 38.4.
    const Saved saved(cr, {kOnFelt.width / 2, kOnFelt.height / 2}, 0, kOnFelt.width / 2 / kShadowRadius);
    DiscShadow(cr, {}, kShadowRadius);
    LayFace(cr, MakeFace(cr, face, chip));
}

/// In the rack it stands upright, lit from above, and shows its thickness.
void PaintInRack(cairo_t* cr, Face face, const Denomination& chip) {
    constexpr double kHalfSide = 55;
    constexpr double kThickness = 3.5;
    const Saved saved(cr, {kInRack.width / 2, kInRack.height / 2}, 0, kInRack.width / 2 / kHalfSide);
    DiscShadow(cr, {0, 1}, kHalfSide - 1);
    cairo_translate(cr, 0, -1);
    const Pattern top = MakeFace(cr, face, chip);
    {
        // The same face, lower and darkened, makes the side of the chip; the top laid over it
        // leaves a strip 3.5 high at the bottom.
        const Saved side(cr, {0, kThickness});
        LayFace(cr, top);
        Disc(cr, kChipRadius, kBlack.Faded(0.45));
    }
    LayFace(cr, top);
    Circle(cr, {}, kChipRadius);
    SetLinear(
        cr, {-15, -kChipRadius}, {15, kChipRadius},
        {{0, kWhite.Faded(0.16)}, {0.4, kWhite.Faded(0)}, {0.6, kBlack.Faded(0)}, {1, kBlack.Faded(0.14)}});
    cairo_fill(cr);
}

/// One large chip in a ring of others.
void PaintThumbnail(cairo_t* cr, const ChipSet& set) {
    constexpr int kRingChips[] = {0, 2, 3, 5, 6, 7, 8, 4};
    constexpr int kMiddleChip = 1;
    const auto lay = [&](int denomination, Point center, double degrees, double scale) {
        const Saved placed(cr, center, degrees, scale);
        // `PaintOnFelt` centres the chip at (43, 43) of its picture, so this brings that middle
        // back to `center`.
        cairo_translate(cr, -kOnFelt.width / 2, -kOnFelt.height / 2);
        PaintOnFelt(cr, set.face, kDenominations[denomination]);
    };
    ThumbnailCloth(cr, set.cloth);
    double degrees = 22.5;
    for (const int denomination : kRingChips) {
        // The sine tilts the chips on one half of the ring one way and those on the other half the
        // other way, by about 5 or 13 degrees.
        lay(denomination, Around(kThumbnail.Center(), 100, degrees), 14 * std::sin(Radians(degrees)), 1.04);
        degrees += 45;
    }
    // Laid last, as it overlaps the ring: its radius is about 65, and the chips of the ring come
    // within about 60 of the middle.
    lay(kMiddleChip, kThumbnail.Center(), -8, 1.7);
}

}  // namespace

void AddChips(Catalogue& catalogue) {
    for (const ChipSet& set : kChipSets) {
        AddThumbnail(catalogue, set.thumbnail, [&set](cairo_t* cr) { PaintThumbnail(cr, set); });
        const std::string folder = set.folder;
        for (const Denomination& chip : kDenominations) {
            catalogue.Add(folder + "/chip" + chip.amount, kOnFelt,
                          [&](cairo_t* cr) { PaintOnFelt(cr, set.face, chip); });
            // Such a set has one blank chip for the rack instead, added after the loop.
            if (set.blankRack) continue;
            catalogue.Add(folder + "/Texture/chip" + chip.amount, kInRack,
                          [&](cairo_t* cr) { PaintInRack(cr, set.face, chip); });
        }
    }
    catalogue.Add("ChipsBlack/Texture/blackChipOld", kInRack,
                  [](cairo_t* cr) { PaintInRack(cr, PaintOnyxFace, kBlank); });
}

}  // namespace art
