/*
 * Paints a round button in layers: shadow, bezel, face, then an optional emblem. All parts are
 * drawn about the origin in fixed units, and DrawRoundButton scales these to the box. The pressed
 * flag shifts and dims the layers, and AddRoundButton registers one picture for each state.
 */
#include "art/interface/round_button.h"

#include "art/interface/emblem.h"
#include "art/motifs.h"

namespace art {
namespace {

// The button is drawn about the origin, in the emblems' square.
constexpr double kBezelRadius = 45.5;
constexpr double kFaceRadius = 38.5;
constexpr double kEmblemSize = 50;

// Discs shrink from 45.5 to 39.3, each covering the middle of the last, so only rings remain. The
// face, at 38.5, leaves 0.8 of the dark groove.
void DrawBezel(cairo_t* cr, const Metal& metal) {
    Circle(cr, {}, kBezelRadius);
    Fill(cr, metal.dark.Darker(0.35));
    Circle(cr, {}, kBezelRadius - 0.7);
    FillMetal(cr, metal);
    // The inner slope faces the other way, so its light is at the foot.
    Circle(cr, {}, kFaceRadius + 2.8);
    FillDownward(cr, {{0, metal.dark}, {0.55, metal.mid}, {1, metal.light}});
    Circle(cr, {}, kFaceRadius + 0.8);
    Fill(cr, metal.dark.Darker(0.7));
}

void DrawFace(cairo_t* cr, const Finish& finish, bool pressed) {
    Circle(cr, {}, kFaceRadius);
    FillFinish(cr, pressed ? finish.Darker(0.3) : finish);
    Circle(cr, {}, kFaceRadius);
    // The shading's centre moves down when pressed, so the top edge darkens; at rest the foot
    // does.
    SetRadial(cr, {0, pressed ? 7.0 : -5.0}, kFaceRadius + 6,
              {{0.55, kBlack.Faded(0)}, {1, kBlack.Faded(pressed ? 0.75 : 0.45)}});
    cairo_fill(cr);
    if (pressed) return;
    Ellipse(cr, {0, -16}, 29, 20.5);
    FillDownward(cr, {{0, kWhite.Faded(0.3)}, {0.6, kWhite.Faded(0.06)}, {1, kWhite.Faded(0)}});
}

}  // namespace

void DrawRoundButton(cairo_t* cr, Box box, const RoundButton& button) {
    // Only the width sets the scale, so the box must be square. `travel` nests inside and is
    // measured in the scaled units.
    const Saved square(cr, box.Center(), 0, box.width / kEmblemSide);
    const Saved travel(cr, {0, button.pressed ? 0 : -1.5}, 0, button.pressed ? 0.96 : 1);
    const double drop = button.pressed ? 1 : 3;
    DiscShadow(cr, {0, drop}, (kEmblemSide - drop) / 2);
    DrawBezel(cr, button.finish.trim);
    DrawFace(cr, button.finish, button.pressed);
    if (button.emblem.empty()) return;
    Metal metal = button.emblemMetal;
    if (button.pressed) metal.light = metal.mid;
    DrawEmblem(cr, button.emblem, {0, button.pressed ? 0.8 : -0.4}, kEmblemSize, metal);
}

// Each painter copies the button as it stands in that pass. The emblem is only a view, so its text
// must outlast the painters.
void AddRoundButton(Catalogue& catalogue, const StateNames& names, double side, RoundButton button) {
    for (const bool pressed : {false, true}) {
        button.pressed = pressed;
        catalogue.Add(pressed ? names.pressed : names.resting, {side, side}, [=](cairo_t* cr) {
            DrawRoundButton(cr, {0, 0, side, side}, button);
        });
    }
}

}  // namespace art
