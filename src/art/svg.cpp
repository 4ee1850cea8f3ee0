#include "art/svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace art {

void DrawSvg(cairo_t* cr, std::string_view name, Box box, std::string_view styleSheet) {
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

}  // namespace art
