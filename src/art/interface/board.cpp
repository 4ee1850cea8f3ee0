/*
 * Paints a framed panel from the outside in: shadow, moulded frame, darkened field, then a mount
 * in each corner. DrawBoard derives the boxes for these steps from the caller's box, and the steps
 * share the corner radius and frame width, so that the curves of frame and field run parallel.
 * Later steps cover the edges of earlier ones, so their order matters.
 */
#include "art/interface/board.h"

namespace art {
namespace {

constexpr double kShadowReach = 5;
constexpr double kRadius = 22;
constexpr double kFrameWidth = 12;

void StrokeRim(cairo_t* cr, Box box, double radius, Ink top, Ink foot, double width) {
    RoundedBox(cr, box, radius);
    SetLinear(cr, {0, box.y}, {0, box.y + box.height}, {{0, top}, {1, foot}});
    Stroke(cr, width);
}

/// A rounded moulding: lit along its crest, dark at both edges.
void DrawFrame(cairo_t* cr, Box frame, const Finish& finish) {
    RoundedBox(cr, frame, kRadius);
    FillFinish(cr, finish, Grain::kUpright);
    StrokeRim(cr, frame, kRadius, kBlack.Faded(0.6), kBlack.Faded(0.8), 1.2);
    // A radius shrinks by as much as its box is inset, which keeps the corners concentric. This
    // broad sheen covers depths 1.5 to 7.5, and the next, narrower stroke brightens its crest at
    // 3.
    StrokeRim(cr, frame.Inset(4.5), kRadius - 4.5, finish.trim.light.Faded(0.13),
              finish.trim.light.Faded(0.05), 6);
    StrokeRim(cr, frame.Inset(3), kRadius - 3, finish.trim.light.Faded(0.35), finish.trim.light.Faded(0.1),
              1.4);
    StrokeRim(cr, frame.Inset(kFrameWidth - 2), kRadius - kFrameWidth + 2, kBlack.Faded(0.4),
              kBlack.Faded(0.3), 2);
}

void DrawField(cairo_t* cr, Box field, const Finish& finish) {
    const Metal& trim = finish.trim;
    constexpr double kFieldRadius = kRadius - kFrameWidth;
    RoundedBox(cr, field, kFieldRadius);
    FillDownward(cr, {{0, kBlack.Faded(0.42)}, {1, kBlack.Faded(0.58)}});
    // The polish catches the lamp overhead.
    const Ink sheen = finish.light.Mixed(trim.mid, 0.35).Faded(0.2);
    RoundedBox(cr, field, kFieldRadius);
    SetRadial(cr, {field.Center().x, field.y}, field.width * 0.8, {{0, sheen}, {1, sheen.Faded(0)}});
    cairo_fill(cr);
    // A stroke as wide as `depth`, centred at half of it, darkens from the edge to just that
    // depth. The coats add up: a spot 2 deep gets all seven, about 30% black, while one 16 deep
    // gets a single 5%.
    for (const double depth : {3.0, 5.0, 7.0, 9.5, 12.0, 15.0, 18.0}) {
        RoundedBox(cr, field.Inset(depth / 2), kFieldRadius);
        Stroke(cr, kBlack.Faded(0.05), depth);
    }
    StrokeRim(cr, field, kFieldRadius, trim.light.Mixed(trim.mid, 0.4), trim.mid.Mixed(trim.dark, 0.35), 2.4);
}

/// A scrolled metal mount in each corner of the field.
void DrawMounts(cairo_t* cr, Box field, const Metal& trim) {
    const Point corners[] = {{field.x, field.y},
                             {field.x + field.width, field.y},
                             {field.x + field.width, field.y + field.height},
                             {field.x, field.y + field.height}};
    // The mount is drawn for the top left corner. The corners run clockwise, so a further quarter
    // turn at each one points the scrolls into the field.
    double degrees = 0;
    for (const Point corner : corners) {
        const Saved saved(cr, corner, degrees);
        Path(cr,
             "M36 5.5 H17 C11 5.5 11 12.5 15.5 12.5 C18.5 12.5 18.5 9 16.5 9"
             "M5.5 36 V17 C5.5 11 12.5 11 12.5 15.5 C12.5 18.5 9 18.5 9 16.5");
        Stroke(cr, trim.mid.Faded(0.75), 1.1);
        Circle(cr, {7.5, 7.5}, 2);
        Fill(cr, trim.mid);
        degrees += 90;
    }
}

}  // namespace

void DrawBoard(cairo_t* cr, Box box, const Finish& finish) {
    Box frame = box.Inset(kShadowReach);
    // The shadow is shifted down by 0.4 of its reach, here 2. Without this cut it would run 2
    // units past the foot of the box.
    frame.height -= 2;
    DropBoxShadow(cr, frame, kRadius, kShadowReach);
    DrawFrame(cr, frame, finish);
    DrawField(cr, frame.Inset(kFrameWidth), finish);
    DrawMounts(cr, frame.Inset(kFrameWidth), finish.trim);
}

}  // namespace art
