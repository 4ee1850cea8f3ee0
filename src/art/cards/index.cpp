/*
 * Turns a rank into pen strokes: it looks up the glyph, lays its path at the style's width and
 * height, then strokes it once with an elliptical nib. The two scalings are kept apart so that a
 * wide or tall letter still gets the stroke widths that the style asks for.
 */
#include "art/cards/index.h"

#include <array>
#include <string_view>

#include "art/cards/card.h"

namespace art::cards {
namespace {

constexpr int kTen = 10;
/// Its three stems would close up at full weight.
constexpr double kTenWeight = 0.88;

struct Glyph {
    std::string_view strokes;
    std::string_view serifs;
};

// In order from ace to king, since `DrawRank` indexes by rank. Letters stand between y = 0 and 20;
// the queen's tail goes below.
constexpr std::array<Glyph, kKing> kGlyphs{{
    {"M-5.2 20-.2 0H.2L5.2 20M-3.4 13.8H3.4", "M-8.2 20H-2.2M2.2 20H8.2"},
    {"M-5 5.4C-5 1.8-3 0 0 0S5 2 5 5C5 11-5 12.6-5 20H5.2", "M4 20H5.2V16"},
    {"M-4.8 0H4.6L-.8 7.8C3 7.4 5.2 10 5.2 13.8C5.2 17.8 3 20 0 20C-3 20-5 18.4-5.3 15.4", "M-3 0H-4.8V3.8"},
    {"M2.8 20V0H2.4L-5.8 13.6V14H7", "M-.8 20H6.4"},
    {"M4.8 0H-3.8L-4.6 9.4C-3.4 7.8-2 7 .2 7C3.4 7 5.2 9.6 5.2 13.4C5.2 17.6 3 20 0 20C-3 20-5 18.4-5.3 15.6",
     ""},
    {"M4.6 3C3.8 1 2.4 0 .4 0C-3.4 0-5.2 3.4-5.2 10V13.6C-5.2 17.6-3 20 0 20S5.2 17.6 5.2 13.8S3.2 7.8 .2 7.8S-5.2 10-5.2 13.6",
     ""},
    {"M-5.2 0H5.2V.4C1.4 6 -.8 12-1.2 20", "M-3 0H-5.2V4M-4.6 20H2.2"},
    {"M0 9.2C-3 9.2-4.6 7.4-4.6 4.6S-2.8 0 0 0S4.6 1.8 4.6 4.6S3 9.2 0 9.2C-3.4 9.2-5.3 11.4-5.3 14.6S-3.2 20 0 20S5.3 17.8 5.3 14.6S3.4 9.2 0 9.2Z",
     ""},
    {"M-4.6 17C-3.8 19-2.4 20-.4 20C3.4 20 5.2 16.6 5.2 10V6.4C5.2 2.4 3 0 0 0S-5.2 2.4-5.2 6.2S-3.2 12.2-.2 12.2S5.2 10 5.2 6.4",
     ""},
    {"M-5.8 0V20M3.3 0C5.9 0 7.1 2 7.1 5.6V14.4C7.1 18 5.9 20 3.3 20S-.5 18-.5 14.4V5.6C-.5 2 .7 0 3.3 0Z",
     "M-8.2 0H-4.5M-8.2 20H-3.4"},
    {"M3.2 0V14.6C3.2 18.2 1.8 20-.9 20S-5 18.2-5 14.4", "M-1 0H7"},
    {"M0 0C3.6 0 5.4 2.4 5.4 6.6V13.4C5.4 17.6 3.6 20 0 20S-5.4 17.6-5.4 13.4V6.6C-5.4 2.4-3.6 0 0 0ZM-.4 15C2.6 17 2.4 23 7.6 22.6",
     ""},
    {"M-4.6 0V20M4.6 0-4.2 12M-1.2 8.2 5 20", "M-7.8 0H-1.4M1.4 0H7.8M-7.8 20H-1.4M1.8 20H8.2"},
}};

}  // namespace

void DrawRank(cairo_t* cr, int rank, const IndexStyle& style) {
    // The index is unchecked: `rank` must lie between `kAce` and `kKing`.
    const Glyph& glyph = kGlyphs[rank - kAce];
    {
        // Cairo keeps a path in device space, so the restore at the end of this scope leaves the
        // outline as laid.
        const Saved saved(cr);
        cairo_scale(cr, style.width, style.height);
        Path(cr, glyph.strokes);
        if (style.serifs) Path(cr, glyph.serifs);
    }
    // A flattened nib gives thick stems and thin bars.
    const Saved saved(cr);
    // With a line width of 1, the scale itself is the nib: a stem of 3 stays 3 wide, but 3 * 0.88
    // = 2.64 for a ten.
    cairo_scale(cr, style.stem * (rank == kTen ? kTenWeight : 1), style.hairline);
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, style.serifs ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, style.serifs ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
    // Corners sharper than 60 degrees are cut flat instead of growing a spike.
    cairo_set_miter_limit(cr, 2);
    cairo_stroke(cr);
}

}  // namespace art::cards
