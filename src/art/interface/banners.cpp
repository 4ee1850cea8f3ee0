/*
 * Paints ribbon banners in four silks, at full and half width, and two prize plates, and hands the
 * catalogue a painter for each. A banner is built from back to front: DrawTail lays the forked end
 * and its fold, then DrawBand covers their inner part. The tail's measures follow from the band's
 * box, so a band that is moved or resized takes its tail along, and the picture must leave room
 * for both.
 */
#include "art/interface/groups.h"
#include "art/interface/laurel.h"
#include "art/interface/palette.h"
#include "art/motifs.h"

namespace art {
namespace {

struct Silk {
    const char* name;
    Ink ink;
    Metal braid;
};

constexpr Silk kSilks[] = {
    {"Green", hue::kGreen, kBrassTrim},
    {"Red", hue::kRed, kBrassTrim},
    {"Blue", hue::kBlue, kBrassTrim},
    {"Black", Rgb(0x26282d), kSteelTrim},
};

/// The forked end that hangs behind the left end of `band`, and the fold that joins the two.
void DrawTail(cairo_t* cr, Box band, const Silk& silk) {
    const double left = 2;
    // For the full banner's band, at x 28, y 5 and 62 high, drop is 11.8, top 20.3, foot 78.8 and
    // fold 49.1. The tail thus hangs 11.8 below the band and runs 21 units behind it.
    const double drop = band.height * 0.19;
    const double top = band.y + drop * 1.3;
    const double foot = band.y + band.height + drop;
    const double fold = band.x + band.height * 0.34;
    const auto outline = [&](double lower) {
        // Cairo keeps a path in device space and outside the saved state, so the outline stays
        // where it was built after the shift is undone.
        const Saved saved(cr, {0, lower});
        Polygon(cr,
                {{left, top}, {fold, top}, {fold, foot}, {left, foot}, {band.x * 0.55, (top + foot) / 2}});
    };
    outline(2);
    Fill(cr, kBlack.Faded(0.3));
    outline(0);
    SetLinear(cr, {left, 0}, {band.x, 0}, {{0.2, silk.ink.Lighter(0.08)}, {1, silk.ink.Darker(0.4)}});
    cairo_fill_preserve(cr);
    Stroke(cr, silk.braid.mid, 1.7);
    Polygon(cr, {{band.x, foot - drop}, {fold, foot - drop}, {fold, foot}});
    Fill(cr, silk.ink.Darker(0.75));
}

void DrawBand(cairo_t* cr, Box band, const Silk& silk) {
    constexpr double kRadius = 2;
    DropBoxShadow(cr, band, kRadius, 3);
    RoundedBox(cr, band, kRadius);
    FillDownward(cr, {{0, silk.ink.Lighter(0.2)},
                      {0.25, silk.ink},
                      {0.7, silk.ink.Darker(0.22)},
                      {1, silk.ink.Darker(0.42)}});

    const double braid = band.height * 0.04;
    // The lower braid starts 2.6 widths up because its own width counts, which leaves a gap of 1.6
    // at both edges.
    for (const double y : {band.y + 1.6 * braid, band.y + band.height - 2.6 * braid}) {
        cairo_rectangle(cr, band.x, y, band.width, braid);
        FillDownward(cr, {{0, silk.braid.light}, {1, silk.braid.mid.Mixed(silk.braid.dark, 0.3)}});
    }
    // The silk curls away at both ends.
    const double curl = band.height * 0.3 / band.width;
    // The shading covers 0.3 of the band's height at either end; on the full banner that is 18.6
    // of 344 units, a curl of 0.054.
    SetLinear(cr, {band.x, 0}, {band.x + band.width, 0},
              {{0, kBlack.Faded(0.4)},
               {curl, kBlack.Faded(0)},
               {1 - curl, kBlack.Faded(0)},
               {1, kBlack.Faded(0.4)}});
    RoundedBox(cr, band, kRadius);
    cairo_fill(cr);
}

/// Calls `draw` as it is, then mirrored about the middle of a picture `width` wide.
void OnBothSides(cairo_t* cr, double width, const std::function<void()>& draw) {
    const Saved middle(cr, {width / 2, 0});
    BothSides(cr, [&] {
        // The mirror works about x = 0, so the origin goes to the middle for it and back to the
        // corner for `draw`. In a picture 400 wide, x = 28 lands at 372 in the mirrored pass.
        const Saved corner(cr, {-width / 2, 0});
        draw();
    });
}

constexpr Size kBanner{400, 82};
constexpr Size kHalfBanner{200, 69};

void PaintBanner(cairo_t* cr, const Silk& silk) {
    constexpr double kTail = 28;
    constexpr Box kBand{kTail, 5, kBanner.width - 2 * kTail, 62};
    OnBothSides(cr, kBanner.width, [&] { DrawTail(cr, kBand, silk); });
    DrawBand(cr, kBand, silk);
}

/// Its right end slips under the player's total.
void PaintHalfBanner(cairo_t* cr, const Silk& silk) {
    constexpr Box kBand{22, 4, kHalfBanner.width - 25, 44};
    DrawTail(cr, kBand, silk);
    DrawBand(cr, kBand, silk);
}

constexpr Size kPrize{360, 180};

/// A plate for the amount won, between laurels and under a fan of chips from the folder `chips`.
void PaintPrize(cairo_t* cr, const std::string& chips, const Finish& finish) {
    constexpr Box kPlate{80, 63, 200, 54};
    constexpr double kChipSize = 62;
    constexpr Point kFanPivot{kPrize.width / 2, 190};
    // The outer chips come first and the middle one last, so that each inner chip overlaps its
    // outer neighbour.
    const std::pair<int, double> fan[] = {{5, -27}, {1000, 27}, {50, -14}, {500, 14}, {100, 0}};
    for (const auto& [value, degrees] : fan) {
        // The middle chip's centre lands at y 39, so it spans 8 to 70, and the plate, which starts
        // at 63 and is drawn later, hides its foot.
        const Saved saved(cr, Around(kFanPivot, 151, degrees), degrees);
        DrawPicture(cr, chips + "/chip" + std::to_string(value),
                    {-kChipSize / 2, -kChipSize / 2, kChipSize, kChipSize});
    }
    OnBothSides(cr, kPrize.width, [&] { DrawLaurelBranch(cr, {46, 38, 44, 99}, finish.trim); });
    DropBoxShadow(cr, kPlate, 16, 5);
    DrawPlate(cr, kPlate, 16, 3, finish);
}

}  // namespace

void AddInterfaceBanners(Catalogue& catalogue) {
    for (const Silk& silk : kSilks) {
        catalogue.Add(std::string("banner") + silk.name, kBanner, [=](cairo_t* cr) { PaintBanner(cr, silk); },
                      {54, 0, 54, 0});
        catalogue.Add(std::string("bannerHalf") + silk.name, kHalfBanner,
                      [=](cairo_t* cr) { PaintHalfBanner(cr, silk); }, {42, 0, 20, 0});
    }
    catalogue.Add("prizeColor", kPrize,
                  [](cairo_t* cr) { PaintPrize(cr, "ChipsOriginal", Enamel(Rgb(0x8c1420))); });
    catalogue.Add("prize", kPrize, [](cairo_t* cr) { PaintPrize(cr, "ChipsNight", kPianoFinish); });
}

}  // namespace art
