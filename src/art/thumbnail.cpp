/*
 * Registers shop tiles whose painter draws into a cairo group, which is then cut to a rounded
 * shape and framed with a shaded gold rim. A separate helper paints a lit cloth ground for
 * painters to use.
 */
#include "art/thumbnail.h"

#include "art/motifs.h"

namespace art {
namespace {

constexpr double kRimWidth = 4;

// The radius shrinks with the inset, which keeps the corners concentric: 22 becomes 20 at an inset
// of 2.
void TraceInset(cairo_t* cr, double inset) {
    RoundedBox(cr, kThumbnail.Inset(inset), kThumbnailCorner - inset);
}

void DrawRim(cairo_t* cr) {
    for (const double reach : {9, 6, 3}) {
        TraceInset(cr, kRimWidth);
        Stroke(cr, kBlack.Faded(0.16), reach);
    }
    // Centred at an inset of 2 and 4 wide, the gold reaches from the tile's edge to 4 inside.
    TraceInset(cr, kRimWidth / 2);
    SetLinear(cr, {}, {kThumbnail.width * 0.6, kThumbnail.height},
              {{0, Rgb(0xfff0b0)},
               {0.3, Rgb(0xe2b33a)},
               {0.55, Rgb(0xa87a14)},
               {0.8, Rgb(0xf0cf6a)},
               {1, Rgb(0x9a6c10)}});
    Stroke(cr, kRimWidth);
}

}  // namespace

void AddThumbnail(Catalogue& catalogue, const std::string& name, Painter paint) {
    catalogue.Add("ThemeThumbnails/theme" + name, {kThumbnail.width, kThumbnail.height},
                  [paint = std::move(paint)](cairo_t* cr) {
                      cairo_push_group(cr);
                      paint(cr);
                      cairo_pop_group_to_source(cr);
                      // The cut runs under the middle of the rim, which hides its edge.
                      TraceInset(cr, kRimWidth / 2);
                      cairo_fill(cr);
                      DrawRim(cr);
                  });
}

void ThumbnailCloth(cairo_t* cr, Ink cloth) {
    SetRadial(cr, {kThumbnail.width / 2, kThumbnail.height * 0.36}, kThumbnail.width * 0.8,
              {{0, cloth.Lighter(0.14)}, {0.45, cloth}, {1, cloth.Darker(0.58)}});
    cairo_paint(cr);
    SetSpeckle(cr);
    cairo_paint(cr);
}

}  // namespace art
