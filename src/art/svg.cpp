#include "art/svg.h"

#include <librsvg/rsvg.h>

#include <stdexcept>
#include <string>

namespace art {
namespace {

void Render(cairo_t* cr, std::string_view name, Box box, std::string_view styleSheet) {
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const guint8*>(text.data()); };
    const std::string_view source = Asset(name);
    RsvgHandle* svg =
        source.empty() ? nullptr : rsvg_handle_new_from_data(bytes(source), source.size(), nullptr);
    if (!svg) throw std::invalid_argument("no readable drawing named " + std::string(name));
    if (!styleSheet.empty()) rsvg_handle_set_stylesheet(svg, bytes(styleSheet), styleSheet.size(), nullptr);
    const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
    rsvg_handle_render_document(svg, cr, &viewport, nullptr);
    g_object_unref(svg);
}

bool IsUpright(cairo_t* cr) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    return matrix.xy == 0 && matrix.yx == 0 && matrix.xx > 0 && matrix.yy > 0;
}

}  // namespace

void DrawSvg(cairo_t* cr, std::string_view name, Box box, std::string_view styleSheet) {
    if (IsUpright(cr)) return Render(cr, name, box, styleSheet);
    // On a turned canvas, librsvg loses the elements that have an opacity or a mask.
    PaintUpright(cr, box, [&](cairo_t* pen) { Render(pen, name, box, styleSheet); });
}

}  // namespace art
