/*
 * Lays photographs out in a grid, row by row, each under its caption. The first one sets the
 * columns, the scale and the row height for the whole sheet, so the others should have its size,
 * and the span must not be empty.
 */
#include "contact_sheet.h"

#include "art/canvas.h"

namespace gallery {
namespace {

constexpr int kGap = 4;
constexpr int kCaptionHeight = 16;

void DrawCell(cairo_t* cr, Photograph& photograph, art::Point corner, double scale) {
    art::SetInk(cr, art::kWhite);
    // Cairo places text by its baseline, here 12 pixels below the corner, which leaves 4 for
    // descenders.
    cairo_move_to(cr, corner.x, corner.y + kCaptionHeight - kGap);
    cairo_show_text(cr, photograph.caption.c_str());

    // The scale applies only from here on, so captions keep their size.
    const art::Saved saved(cr, {corner.x, corner.y + kCaptionHeight}, 0, scale);
    cairo_set_source_surface(cr, art::SurfaceOver(photograph.image).get(), 0, 0);
    cairo_paint(cr);
}

}  // namespace

art::Image ContactSheet(std::span<Photograph> photographs, int width) {
    const art::Image& first = photographs.front().image;
    const int columns = first.width > first.height ? 2 : 4;
    // The division rounds up: five photographs in four columns need two rows.
    const int rows = (static_cast<int>(photographs.size()) + columns - 1) / columns;
    const int columnWidth = width / columns;
    // For a width of 800 and a first picture of 540 by 960, columns are 200 wide, the scale is
    // 196/540 and a row is 348 + 16 pixels high.
    const double scale = static_cast<double>(columnWidth - kGap) / first.width;
    const int rowHeight = static_cast<int>(first.height * scale) + kCaptionHeight;

    art::Image sheet{width, rows * rowHeight};
    sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height, 0xff000000);
    const art::Context cr(cairo_create(art::SurfaceOver(sheet).get()));
    for (int place = 0; Photograph & photograph : photographs) {
        const int x = place % columns * columnWidth;
        const int y = place / columns * rowHeight;
        DrawCell(cr.get(), photograph, {static_cast<double>(x), static_cast<double>(y)}, scale);
        ++place;
    }
    return sheet;
}

}  // namespace gallery
