#include "art/cards/backs.h"

#include "art/cards/ornament.h"
#include "art/cards/papers.h"

namespace art::cards {
namespace {

/// The look of a back that is printed with one ink inside a plain margin.
struct Print {
    Ink ground;
    Ink line;
    Motif field;
    Motif edging;
};

void Field(cairo_t* cr, Box box, Motif motif, double size, double step, Ink ink) {
    const Saved saved(cr);
    RoundedBox(cr, box, 1);
    cairo_clip(cr);
    Diaper(cr, motif, size, step);
    Fill(cr, ink);
}

void Edging(cairo_t* cr, double inset, Motif motif, Ink ink) {
    Border(cr, inset - 3.6, ink, 0.7);
    RoundedBox(cr, kSheet.Inset(inset), 2);
    StampAlong(cr, motif, 5, 5.4);
    Fill(cr, ink);
    Border(cr, inset + 3.6, ink, 0.7);
}

void Rosette(cairo_t* cr, double radius, Ink ground, Ink line) {
    const Saved saved(cr, {}, 0, radius / 30);
    Circle(cr, {}, 30);
    Fill(cr, ground);
    Circle(cr, {}, 29);
    Stroke(cr, line, 1.1);
    Guilloche(cr, 15, 27, 7, 4);
    Stroke(cr, line, 0.5);
    Circle(cr, {}, 13);
    Stroke(cr, line, 0.9);
    AllRound(cr, 8, [&] { Leaf(cr, {2.6, 0}, 0, 9); });
    Circle(cr, {}, 1.6);
    Fill(cr, line);
}

void PrintedBack(cairo_t* cr, const Print& print) {
    RoundedBox(cr, kSheet.Inset(5.5), 4.5);
    SetRadial(cr, {}, 110, {{0, print.ground.Lighter(0.05)}, {1, print.ground.Darker(0.2)}});
    cairo_fill(cr);
    Field(cr, kSheet.Inset(15.6), print.field, 8, 8, print.line.Faded(0.62));
    Edging(cr, 12, print.edging, print.line);
    BothSides(cr,
              [&] { Path(cr, "M0-75C8-62 43-68 41-40C40-26 34-26 44 0C34 26 40 26 41 40C43 68 8 62 0 75"); });
    SetInk(cr, print.ground.Darker(0.12));
    cairo_fill_preserve(cr);
    Stroke(cr, print.line, 1.1);
    FourWays(cr, [&] {
        Tendril(cr, {1, -33}, -32, 33);
        Tendril(cr, {1, -36}, -58, -23);
        Fill(cr, print.line);
    });
    BothWaysUp(cr, [&] { Stamp(cr, kLily, {0, -62}, 11); });
    Fill(cr, print.line);
    Rosette(cr, 30, print.ground.Darker(0.2), print.line);
}

void HouseBack(cairo_t* cr, std::uint32_t ground, Motif field, Motif edging) {
    WhitePaper(cr, {});
    PrintedBack(cr, {Rgb(ground), Rgb(0xfff8ec), field, edging});
}

void BlackBack(cairo_t* cr) {
    SetFoil(cr, kSheet, Rgb(0x8d939c));
    cairo_paint(cr);
    PrintedBack(cr, {Rgb(0x1b1c20), Rgb(0xc9ced6), kSparkle, kChevron});
}

constexpr Back kBacks[] = {
    {"cardBackRed", [](cairo_t* cr) { HouseBack(cr, 0xb5141f, kTrellis, kLozenge); }},
    {"cardBackBlue", [](cairo_t* cr) { HouseBack(cr, 0x1a448f, kScale, kLaurel); }},
    {"cardBackPurple", [](cairo_t* cr) { HouseBack(cr, 0x6b2580, kQuatrefoil, kDot); }},
    {"cardBackBlack", BlackBack},
};

}  // namespace

std::span<const Back> Backs() {
    return kBacks;
}

}  // namespace art::cards
