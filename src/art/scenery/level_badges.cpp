/*
 * Paints round badges in two colourings, each as two pictures: a plate with an empty track, and a
 * full ring of progress for that track. Both are drawn about the origin at the same size, so the
 * ring fits when laid over the plate. kTrackRadius must stay common to both painters.
 */
#include "art/interface/palette.h"
#include "art/motifs.h"
#include "art/scenery/scenery.h"

namespace art {
namespace {

constexpr Size kBadgeSize{68, 68};
constexpr double kPlateRadius = 30;
// The ring covers 21.6 to 27, between the face's edge at 20 and the rim at 29.
constexpr double kTrackRadius = 24.3;
constexpr double kTrackWidth = 5.4;

struct Badge {
    const char* name;
    Ink face;
    Ink metal;
    Ink progress;
};

constexpr Badge kBadges[] = {
    {"LevelBar", kWalnut, kBrass, hue::kGold},
    {"LevelBarBlack", Rgb(0x24252b), kSteel, Rgb(0x6fd8ff)},
};

void PaintPlate(cairo_t* cr, const Badge& badge) {
    constexpr double kFaceRadius = 20;
    DiscShadow(cr, {}, kBadgeSize.width / 2);
    Disc(cr, kPlateRadius, badge.face.Darker(0.75));
    // Twenty marks across the track, 18 degrees apart.
    Radially(cr, 20, 0, [&](int) { cairo_rectangle(cr, -0.4, -kTrackRadius - 1.5, 0.8, 3); });
    Fill(cr, badge.metal.Faded(0.3));
    Circle(cr, {}, kFaceRadius);
    SetRadial(cr, {0, -8}, 30, {{0, badge.face.Lighter(0.12)}, {1, badge.face.Darker(0.5)}});
    cairo_fill(cr);
    MetalRing(cr, kFaceRadius, badge.metal, 1.4);
    MetalRing(cr, kPlateRadius - 1, badge.metal, 2.4);
}

void PaintProgress(cairo_t* cr, const Badge& badge) {
    // Ever narrower and lighter strokes, 5.4, 3.5 and 1.2 wide, make the ring look round.
    Ring(cr, kTrackRadius, badge.progress.Darker(0.25), kTrackWidth);
    Ring(cr, kTrackRadius, badge.progress, kTrackWidth * 0.65);
    Ring(cr, kTrackRadius, badge.progress.Lighter(0.55), kTrackWidth * 0.22);
}

}  // namespace

void AddLevelBadges(Catalogue& catalogue) {
    for (const Badge& badge : kBadges) {
        const std::string name = badge.name;
        // The reference stays valid, as kBadges lives as long as the program.
        AddCentered(catalogue, name, kBadgeSize, [&badge](cairo_t* cr) { PaintPlate(cr, badge); });
        AddCentered(catalogue, name + "Ring", kBadgeSize,
                    [&badge](cairo_t* cr) { PaintProgress(cr, badge); });
    }
}

}  // namespace art
