/*
 * Paints the interface's small marks: plain fills, glows, dots, check boxes, emblems and the
 * laurel. The painters given to AddSquare draw about the origin in a space of 50 units each way,
 * whatever the picture's size, whereas those given to Catalogue::Add directly work from the top
 * left corner in the picture's own units. Mixing up the two would shift and rescale a mark.
 */
#include "art/interface/emblem.h"
#include "art/interface/groups.h"
#include "art/interface/laurel.h"
#include "art/motifs.h"

namespace art {
namespace {

void AddEmblem(Catalogue& catalogue, const std::string& name, double size, const char* svg,
               const Metal& metal) {
    // The painter copies the metal but just the pointer to `svg`, so that text must outlive it, as
    // a string literal does. The emblem sits 1 unit above the middle to make room for its shadow:
    // at size 38 it is 34.2 wide and centred on (19, 18).
    catalogue.Add(name, {size, size}, [=](cairo_t* cr) {
        DrawEmblem(cr, svg, {size / 2, size / 2 - 1}, size * 0.9, metal);
    });
}

void AddPlainFills(Catalogue& catalogue) {
    for (const auto& [name, ink] : {std::pair{"white", kWhite}, std::pair{"black", kBlack}}) {
        // The ink is copied into the painter, because the pair it comes from ends with the loop.
        catalogue.Add(name, {8, 8}, [fill = ink](cairo_t* cr) { Flood(cr, fill); });
    }
    constexpr Size kGradient{192, 8};
    catalogue.Add("whiteGradient", kGradient, [=](cairo_t* cr) {
        // The white fades faster than a straight line would: 0.42 is left at the middle and 0.09
        // at 0.8.
        SetLinear(cr, {}, {kGradient.width, 0},
                  {{0, kWhite}, {0.5, kWhite.Faded(0.42)}, {0.8, kWhite.Faded(0.09)}, {1, kWhite.Faded(0)}});
        cairo_paint(cr);
    });
}

/// A halo with rays, which show that it turns. Each ray is laid in three widths to soften its edges.
void PaintGlow(cairo_t* cr) {
    constexpr int kRays = 24;
    constexpr double kPitch = 360.0 / kRays;
    Halo(cr, {}, 50, kWhite);
    for (int ray = 0; ray < kRays; ++ray) {
        // Long and short rays take turns, 15 degrees apart. The widest coat spans 8.4 degrees, so
        // gaps of 6.6 remain between them.
        const double length = ray % 2 == 0 ? 50 : 40;
        SetRadial(cr, {}, length,
                  {{0.3, kWhite.Faded(0.22)}, {0.7, kWhite.Faded(0.12)}, {1, kWhite.Faded(0)}});
        // The gradient stays set through the three fills. Near the centre the core of a ray gets
        // three coats of 0.22, about 0.53 together, and its outermost edge just one.
        for (const double halfWidth : {1.2, 2.6, 4.2}) {
            Polygon(cr, {{},
                         Around({}, length, ray * kPitch - halfWidth),
                         Around({}, length, ray * kPitch + halfWidth)});
            cairo_fill(cr);
        }
    }
}

void PaintDot(cairo_t* cr) {
    Circle(cr, {}, 48);
    Fill(cr, kWhite);
}

void PaintHoldRing(cairo_t* cr) {
    Circle(cr, {}, 45);
    Fill(cr, kWhite.Faded(0.2));
    Circle(cr, {}, 45);
    Stroke(cr, kWhite, 7);
}

void PaintPlus(cairo_t* cr) {
    Circle(cr, {}, 39);
    // The dark disc shows as a rim 6 units wide around the lighter one, which keeps the mark
    // visible on a pale ground.
    Fill(cr, kBlack.Faded(0.75));
    Circle(cr, {}, 33);
    FillDownward(cr, {{0, kWhite.Darker(0.05)}, {1, kWhite.Darker(0.35)}});
    Path(cr, "M0 -18 V18 M-18 0 H18");
    Stroke(cr, kBlack.Faded(0.85), 11);
}

void PaintCheckBox(cairo_t* cr) {
    constexpr Box kBox{-42, -42, 84, 84};
    RoundedBox(cr, kBox, 18);
    FillDownward(cr, {{0, kBlack.Faded(0.7)}, {1, kBlack.Faded(0.3)}});
    RoundedBox(cr, kBox, 18);
    SetLinear(cr, {0, -45}, {0, 45}, {{0, kWhite}, {1, kWhite.Darker(0.25)}});
    // Half of the stroke lies outside the box, so the frame reaches 45.5 of the 50 units.
    Stroke(cr, 7);
}

constexpr Size kOptionColumn{90, 432};

/// One emblem level with each row of the options page.
void PaintOptionColumn(cairo_t* cr) {
    // The centres are written out because the rows are not evenly spaced: the gaps vary from 66 to
    // 70.
    constexpr std::pair<const char*, double> kRows[] = {
        {"interface/swing.svg", 27}, {"interface/touch.svg", 96},  {"interface/speaker.svg", 165},
        {"interface/star.svg", 235}, {"interface/total.svg", 303}, {"interface/bell.svg", 369},
    };
    for (const auto& [svg, y] : kRows) DrawEmblem(cr, svg, {54, y}, 46, kBrassTrim);
}

}  // namespace

void AddInterfaceMarks(Catalogue& catalogue) {
    AddPlainFills(catalogue);
    AddSquare(catalogue, "whiteDot", 10, PaintDot);
    AddSquare(catalogue, "whiteCircle", 96, PaintHoldRing);
    AddSquare(catalogue, "glowSmall", 256, PaintGlow);
    catalogue.MarkSoft("glowSmall");
    AddSquare(catalogue, "spark", 75, [](cairo_t* cr) { Sparkle(cr, {}, 48); });
    AddSquare(catalogue, "drawerShadow", 64, [](cairo_t* cr) { Halo(cr, {}, 50, kBlack); });
    AddSquare(catalogue, "plus", 24, PaintPlus);
    AddSquare(catalogue, "checkBox", 48, PaintCheckBox);
    // It has the size of "checkBox" and leaves out the box, so it can be laid over that picture at
    // the same place and scale.
    AddSquare(catalogue, "toggleTick1", 48, [](cairo_t* cr) {
        DrawEmblem(cr, "interface/tick.svg", {0, -2}, 62, kPearl);
    });
    AddEmblem(catalogue, "cards", 38, "interface/cards.svg", kPearl);
    AddEmblem(catalogue, "hiLo", 38, "interface/high_low.svg", kPearl);
    AddEmblem(catalogue, "Trainer/triangle", 60, "interface/play.svg", kPearl);
    catalogue.Add("settingsImages", kOptionColumn, PaintOptionColumn);
    // This is the size the branch is designed in, so it is drawn here without any scaling.
    constexpr Box kLaurel{0, 0, 48, 108};
    catalogue.Add("laurelWreath", {kLaurel.width, kLaurel.height},
                  [=](cairo_t* cr) { DrawLaurelBranch(cr, kLaurel, kBrassTrim); });
}

}  // namespace art
