// What the menu scatters over its screens: light, falling chips, the marks and the Christmas trimmings.

#include "art/menu/emblems.h"
#include "art/menu/families.h"
#include "art/menu/fittings.h"

namespace art::menu {
namespace {

void PaintSunburst(cairo_t* cr) {
    constexpr double kReach = kEmblemSide / 2;
    SetRadial(cr, {}, kReach,
              {{0.3, kWhite.Faded(0.85)}, {0.62, kWhite.Faded(0.36)}, {0.95, kWhite.Faded(0)}});
    cairo_paint(cr);
    Wedges(cr, {}, kReach, 16);
    SetRadial(cr, {}, kReach, {{0.3, kWhite}, {0.72, kWhite.Faded(0.5)}, {0.99, kWhite.Faded(0)}});
    cairo_fill(cr);
}

/// The dusk around a lamp that hangs over the play chip.
void PaintVignette(cairo_t* cr) {
    SetRadial(cr, {0, -13}, 0.8 * kEmblemSide,
              {{0.1, kBlack.Faded(0)},
               {0.35, kBlack.Faded(0.12)},
               {0.65, kBlack.Faded(0.32)},
               {1, kBlack.Faded(0.55)}});
    cairo_paint(cr);
}

void PaintSnowflake(cairo_t* cr) {
    const auto arms = [](cairo_t* pen) {
        for (int arm = 0; arm < 6; ++arm) {
            // Restoring the transform leaves the path alone, so the six arms add up to one path.
            // The last line of an arm ends at (8.7, -5), where the next arm, 60 degrees on, has
            // its foot; together these lines close a hexagon.
            const Saved turned(pen, {}, 60.0 * arm);
            Path(pen, "M0-10V-44M-8-40L0-33L8-40M-12-30L0-21L12-30M0-10L8.7-5");
        }
    };
    Halo(cr, {}, 48, kWhite.Faded(0.16));
    arms(cr);
    // One stroke for all the arms: stroked singly, the translucent colour would double up where
    // they meet.
    Stroke(cr, Rgb(0xdcefff, 0.6), 2.8);
}

/// Tufts of fur along a line from `from` to `to`, which bows upwards by `bow`.
void Fur(cairo_t* cr, Point from, Point to, double bow, double radius) {
    constexpr int kTufts = 46;
    for (int tuft = 0; tuft < kTufts; ++tuft) {
        const double along = Hash(tuft, 0);
        // Falls from 1 to about -0.96. As y points down, the first tufts lie lowest and take the
        // most grey, and the later, whiter ones cover them from above.
        const double lift = 1 - 2.0 * tuft / kTufts;
        // The parabola 4 * along * (1 - along) is 0 at both ends and 1 halfway, so a bow of 5
        // raises the middle by 5.
        const Point place{
            from.x + (to.x - from.x) * along + (Hash(tuft, 1) - 0.5) * radius * 1.2,
            from.y + (to.y - from.y) * along - 4 * bow * along * (1 - along) + lift * radius * 0.55};
        Circle(cr, place, radius * (0.5 + 0.15 * Hash(tuft, 2)));
        Fill(cr, kWhite.Mixed(Rgb(0xc3cbdb), (lift + 1) / 2 * (0.4 + 0.6 * Hash(tuft, 3))));
    }
}

void PaintChristmasHat(cairo_t* cr) {
    constexpr const char* kCloth =
        "M-34 26C-32-8-16-38 8-38C26-38 36-24 39-6L31-4C28-12 24-16 19-16C23-2 28 10 29 26Z";
    constexpr const char* kBrim = "M-35 30Q-2 20 30 30";
    SoftShadow(cr, 3, 4, [](cairo_t* pen) {
        Path(pen, kCloth);
        RoundedBox(pen, {-40, 20, 76, 18}, 9);
    });
    Path(cr, kCloth);
    Emboss(cr, 13, Glaze(Rgb(0xe21d2c)));
    Path(cr, "M19-16C14-20 8-21 2-19C9-18 15-14 21-8Z");
    Fill(cr, kBlack.Faded(0.3));
    // A solid band under the fur, so that gaps between tufts don't show the cloth. Its curve rises
    // 5 units at the middle, the same as the bow given to Fur.
    Path(cr, kBrim);
    Stroke(cr, Rgb(0xe4e8f0), 15);
    Fur(cr, {-36, 30}, {31, 30}, 5, 9);
    // With its ends 1 unit apart, the line of fur gathers into a ball.
    Fur(cr, {36, 0}, {37, 0}, 0, 8.5);
}

void PaintStar(cairo_t* cr) {
    Star(cr, {0, 1}, 5, 47, 22);
    Relief(cr, 7);
}

void PaintArrow(cairo_t* cr) {
    Path(cr, "M-26-42H-4L32-2L-4 38H-26L8-2Z");
    Relief(cr, 6);
}

void PaintCheck(cairo_t* cr) {
    Path(cr, "M-24 2L-7 20L26-22");
    Stroke(cr, kWhite, 14);
}

/// An emblem without a tile, as large as its picture allows.
Painter Bare(void (*emblem)(cairo_t*)) {
    return [emblem](cairo_t* cr) {
        // An emblem that reaches 34 units grows to about 48.
        const Saved enlarged(cr, {}, 0, 1.4);
        emblem(cr);
    };
}

}  // namespace

void AddDecorations(Catalogue& catalogue) {
    AddSquare(catalogue, "Menu/sunburst", 288, PaintSunburst);
    AddSquare(catalogue, "Menu/vignette", 256, PaintVignette);
    catalogue.MarkSoft("Menu/vignette");
    catalogue.MarkShade("Menu/vignette");
    AddSquare(catalogue, "Menu/snow", 64, PaintSnowflake);
    AddSquare(catalogue, "Menu/christmasHat", 96, PaintChristmasHat);
    AddSquare(catalogue, "Menu/arrowRight", 48, PaintArrow);
    AddSquare(catalogue, "Menu/check", 48, PaintCheck);
    AddButton(catalogue, "Menu/star", {44, 44}, InSquare(44, PaintStar));
    AddSquare(catalogue, "Menu/dataPrivacy", 48, Bare(emblem::Shield));
    AddSquare(catalogue, "Menu/gameServices", 58, Bare(emblem::Gamepad));

    const auto addChip = [&](const char* name, Ink ink, double turn) {
        // The copies of ink and turn let the painter outlive this call. The chip just fits: x runs
        // from 1 to 191, the face from 0.75 to 67.25, and the edge, 28.5 deep, ends at 95.75.
        catalogue.Add(name, {192, 96}, [=](cairo_t* cr) { LyingChip(cr, {96, 34}, 95, ink, turn); });
    };
    addChip("Menu/redChip", kRuby, 18);
    addChip("Menu/blueChip", kSapphire, 42);
    addChip("Menu/greenChip", kEmerald, 2);
}

}  // namespace art::menu
