/*
 * Turns any drawing into a metal inlay by recording it in a group and using the result as a mask.
 * The silhouette is stamped several times, from the soft shadow through a dark lower edge to the
 * lit face, so the colours that the shape paints are lost. DrawEmblem does this for an SVG centred
 * on a point.
 */
#include "art/interface/emblem.h"

#include <algorithm>

#include "art/svg.h"

namespace art {

void DrawInlay(cairo_t* cr, Box box, const Metal& metal, const std::function<void(cairo_t*)>& shape) {
    const double depth = std::clamp(box.height * 0.035, 1.0, 2.2);
    const Saved saved(cr);
    // The clip keeps the group small yet leaves room for the shadow, which falls 1.5 depths down.
    // Depth is held between 1 and 2.2: a box 46 high gets 1.61, one 172 high gets 2.2.
    const Box room = box.Inset(-3 * depth);
    cairo_rectangle(cr, room.x, room.y, room.width, room.height);
    cairo_clip(cr);
    cairo_push_group(cr);
    shape(cr);
    const Pattern silhouette(cairo_pop_group(cr));
    const auto stamp = [&](Point offset) {
        const Saved moved(cr, offset);
        cairo_mask(cr, silhouette.get());
    };

    SetInk(cr, kBlack.Faded(0.3));
    for (const Point offset : {Point{-0.5, 0.3}, Point{0.5, 0.3}, Point{0, 1.5}}) {
        stamp({offset.x * depth, offset.y * depth});
    }
    SetInk(cr, metal.dark);
    stamp({0, 0.6 * depth});
    SetLinear(cr, {0, box.y}, {0, box.y + box.height},
              {{0, metal.light}, {0.45, metal.light.Mixed(metal.mid, 0.55)}, {1, metal.mid}});
    stamp({});
}

void DrawEmblem(cairo_t* cr, std::string_view svg, Point center, double size, const Metal& metal) {
    const Box box{center.x - size / 2, center.y - size / 2, size, size};
    DrawInlay(cr, box, metal, [&](cairo_t* pen) { DrawSvg(pen, svg, box); });
}

}  // namespace art
