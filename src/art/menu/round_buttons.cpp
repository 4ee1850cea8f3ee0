#include "art/lettering.h"
#include "art/menu/emblems.h"
#include "art/menu/families.h"
#include "art/menu/fittings.h"

namespace art::menu {
namespace {

void Sign(cairo_t* cr, std::string_view strokes, const Metal& metal, double width) {
    {
        const Saved lowered(cr, {0, 2});
        Path(cr, strokes);
        Stroke(cr, kBlack.Faded(0.4), width + 1);
    }
    Path(cr, strokes);
    Wire(cr, width, metal);
}

void Tick(cairo_t* cr) {
    Sign(cr, "M-19 2L-6 15L19-14", kPlatinum, 11);
}
void Cross(cairo_t* cr) {
    Sign(cr, "M-15-15L15 15M15-15L-15 15", kPlatinum, 11);
}
void Brackets(cairo_t* cr) {
    Sign(cr, "M-14-12L-26 0L-14 12M14-12L26 0L14 12M4-18L-4 18", kGoldLeaf, 6);
}

void BackArrow(cairo_t* cr) {
    Path(cr, "M-26-5L-5-23V-12C16-12 26 2 24 22C19 9 10 3-5 3V14Z");
    Relief(cr, 2.5);
}

void Rewind(cairo_t* cr) {
    Sign(cr, "M-14-14C0-28 21-17 20 1C19 22-10 27-19 7", kGoldLeaf, 7.5);
    Path(cr, "M-23-24L-24-4L-4-5Z");
    Emboss(cr, 2.5);
}

void QuestionMark(cairo_t* cr) {
    Text(cr, "?", {}, {"Vollkorn Heavy", 76});
    Relief(cr, 2.5);
}

void Envelope(cairo_t* cr) {
    RoundedBox(cr, {-24, -17, 48, 34}, 4);
    Relief(cr, 2.2);
    Path(cr, "M-21-13L0 4L21-13M-21 14L-7 0M21 14L7 0");
    Stroke(cr, kGoldLeaf[0].Faded(0.8), 2.2);
}

void SmallShield(cairo_t* cr) {
    const Saved saved(cr, {0, 1}, 0, 0.85);
    emblem::Shield(cr);
}

struct RoundButton {
    const char* name;
    double side;
    Ink face;
    void (*sign)(cairo_t*);
};

constexpr RoundButton kButtons[] = {
    {"Menu/insuranceYes", 96, kEmerald, Tick},       {"Menu/insuranceNo", 96, kRuby, Cross},
    {"Menu/backButton", 77, kEbony, BackArrow},      {"Menu/restart", 77, kEbony, Rewind},
    {"Menu/howToButton", 60, kEbony, QuestionMark},  {"Menu/earnChips", 90, kEbony, emblem::Gift},
    {"Menu/codeButton", 67, kEbony, Brackets},       {"Menu/supportButton", 67, kEbony, Envelope},
    {"Menu/privacyButton", 67, kEbony, SmallShield},
};

void PaintButton(cairo_t* cr, Ink face, const Painter& sign) {
    constexpr double kRadius = 43;
    const Saved raised(cr, {0, -1.5});
    SoftShadow(cr, 3, 4, [](cairo_t* pen) { Circle(pen, {}, kRadius + 1); });
    Circle(cr, {}, kRadius);
    SetRadial(cr, {0, -16}, 62, {{0, face.Lighter(0.14)}, {0.5, face.Darker(0.15)}, {1, face.Darker(0.7)}});
    cairo_fill(cr);
    Ellipse(cr, {0, -20}, 30, 19);
    SetLinear(cr, {0, -39}, {0, -1}, {{0, kWhite.Faded(0.22)}, {1, kWhite.Faded(0)}});
    cairo_fill(cr);
    Circle(cr, {}, kRadius);
    Wire(cr, 5.5);
    sign(cr);
}

}  // namespace

void AddRoundButtons(Catalogue& catalogue) {
    for (const RoundButton& button : kButtons) {
        AddButton(
            catalogue, button.name, {button.side, button.side},
            Centred(button.side, [&button](cairo_t* cr) { PaintButton(cr, button.face, button.sign); }));
    }
    catalogue.Add("Menu/done", {96, 96}, Centred(96, [](cairo_t* cr) {
                      const Saved inCorner(cr, {32, 24}, 0, 0.36);
                      PaintButton(cr, kEmerald, Tick);
                  }));
}

}  // namespace art::menu
