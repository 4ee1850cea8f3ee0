/*
 * Adds the interface's buttons to the catalogue: round ones in walnut and piano black, two answer
 * buttons in colour, the drawer's button and the action button. The last two come in layers that
 * the game lays over each other, a base plus a separate bevel or gloss. The layers of a pair share
 * size and geometry, so a change to one has to be carried to the other.
 */
#include "art/interface/groups.h"
#include "art/interface/round_button.h"
#include "art/motifs.h"

namespace art {
namespace {

/// A round button that both families have.
struct FamilyButton {
    // Both names are written out in full because no suffix rule covers them: walnut is plain in
    // "strategy" but marked in "rulesWood".
    const char* wood;
    const char* black;
    const char* emblem;
    double size;
};

constexpr FamilyButton kFamilyButtons[] = {
    {"strategy", "strategyBlack", "interface/bulb.svg", 62},
    {"gestureHelp", "gestureHelpBlack", "interface/touch.svg", 62},
    {"settingsButton", "settingsButtonBlack", "interface/gear.svg", 62},
    {"rulesWood", "rulesBlack", "interface/book.svg", 62},
    {"earnChipsWood", "earnChipsBlack", "interface/chips.svg", 62},
    {"privacyButton", "privacyButtonBlack", "interface/shield.svg", 62},
    {"exitButton", "exitButtonBlack", "interface/door.svg", 62},
    {"noWood", "noBlack", "interface/cross.svg", 60},
    {"yesWood", "yesBlack", "interface/tick.svg", 120},
    {"restartWood", "restartBlack", "interface/restart.svg", 120},
    {"sponsorWood", "sponsorBlack", "interface/film.svg", 172},
};

// The emblem takes the metal of the finish's own trim, unlike the coloured answer buttons, which
// set pearl on enamel.
RoundButton Inlaid(const Finish& finish, std::string_view emblem = {}) {
    return {finish, emblem, finish.trim};
}

void AddTrainerButtons(Catalogue& catalogue) {
    constexpr double kInfoSize = 48;
    constexpr double kPlaySize = 180;
    constexpr std::string_view kQuestion = "interface/question.svg";
    AddRoundButton(catalogue, {"infoBlack"}, kInfoSize, Inlaid(kPianoFinish, kQuestion));
    AddRoundButton(catalogue, {"playNewWood"}, kPlaySize, Inlaid(kWalnutFinish));
    // The trainer's themes show these two under their "Pressed" name while they rest.
    AddRoundButton(catalogue, {"plusCirclePressedWood", "plusCircleWood"}, kInfoSize,
                   Inlaid(kWalnutFinish, kQuestion));
    AddRoundButton(catalogue, {"playNewBlackPressed", "playNewBlack"}, kPlaySize, Inlaid(kPianoFinish));
}

constexpr double kDrawerSize = 58;
constexpr Point kDrawerCenter{kDrawerSize / 2, kDrawerSize / 2};
// The disc stops 2.5 units short of the picture's edge to leave room for the shadow, and the face
// 4 units further in to leave the metal rim. PaintCircleBevel relies on the same two radii.
constexpr double kDrawerRadius = 26.5;
constexpr double kDrawerFaceRadius = 22.5;

/// The drawer's button turns over as it opens, so it is lit evenly; the bevel laid over it stays put.
void PaintDrawerButton(cairo_t* cr, const Finish& finish) {
    DiscShadow(cr, kDrawerCenter, kDrawerSize / 2);
    Circle(cr, kDrawerCenter, kDrawerRadius);
    Fill(cr, finish.trim.mid);
    Circle(cr, kDrawerCenter, kDrawerFaceRadius);
    // FillFinish would shade an ungrained finish from light to dark downwards, and that shading
    // would turn with the button. A flat mix avoids it.
    if (finish.grained) {
        FillFinish(cr, finish);
    } else {
        Fill(cr, finish.shade.Mixed(finish.light, 0.4));
    }
    for (const double y : {-7.5, 0.0, 7.5}) {
        cairo_move_to(cr, kDrawerCenter.x - 10.5, kDrawerCenter.y + y);
        cairo_rel_line_to(cr, 21, 0);
    }
    SetInk(cr, kBlack.Faded(0.45));
    cairo_set_line_width(cr, 5.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The three bars stay as one path for a second stroke. The dark one is 5.6 wide and the metal
    // one 3.6, which leaves a dark edge of 1 unit around each bar.
    cairo_stroke_preserve(cr);
    Stroke(cr, finish.trim.light.Mixed(finish.trim.mid, 0.4), 3.6);
}

void PaintCircleBevel(cairo_t* cr) {
    Circle(cr, kDrawerCenter, kDrawerFaceRadius);
    // The white has faded out at 0.45 and the black starts from nothing at 0.5, so the face shows
    // unchanged in between.
    FillDownward(
        cr,
        {{0, kWhite.Faded(0.25)}, {0.45, kWhite.Faded(0)}, {0.5, kBlack.Faded(0)}, {1, kBlack.Faded(0.35)}});
    // With the even-odd rule the two circles enclose just the ring between them, so the rim's
    // light does not fall on the face.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Circle(cr, kDrawerCenter, kDrawerRadius);
    Circle(cr, kDrawerCenter, kDrawerFaceRadius);
    FillDownward(cr, {{0, kWhite.Faded(0.75)},
                      {0.3, kWhite.Faded(0)},
                      {0.62, kBlack.Faded(0.4)},
                      {0.88, kBlack.Faded(0)},
                      {1, kBlack.Faded(0.3)}});
    Circle(cr, kDrawerCenter, kDrawerFaceRadius);
    Stroke(cr, kBlack.Faded(0.7), 0.9);
    Circle(cr, kDrawerCenter, kDrawerRadius);
    Stroke(cr, kBlack.Faded(0.5), 0.6);
}

constexpr Size kActionSize{161, 84};
constexpr Slices kActionSlices{28, 26, 28, 30};

/// In greys, because the game tints it: only the highlights are white, so that they stand out of the tint.
void PaintActionButton(cairo_t* cr, bool pressed) {
    constexpr double kRadius = 18;
    constexpr double kThickness = 5;
    // Pressing scales every level by 0.8, so a level of 1 becomes 0.8 and the steps between the
    // layers keep their proportions.
    const auto grey = [&](double level) { return kWhite.Darker(1 - level * (pressed ? 0.8 : 1)); };
    const double sunk = pressed ? 3 : 0;
    const Box body{4, 3 + sunk, kActionSize.width - 8, kActionSize.height - 9 - sunk};
    // The top is 70 units high in both states. Pressed, it moves down by 3 while the foot of the
    // body stays at 78, so the visible side shrinks from 5 units to 2.
    const Box top{body.x, body.y, body.width, body.height - kThickness + sunk};

    DropBoxShadow(cr, body, kRadius, pressed ? 2.5 : 4);
    RoundedBox(cr, body.Inset(-1), kRadius + 1);
    Fill(cr, grey(0.2));
    RoundedBox(cr, body, kRadius);
    Fill(cr, grey(0.45));
    RoundedBox(cr, top, kRadius);
    FillDownward(cr, {{0, grey(1)}, {1, grey(0.9)}});
    // The insets leave a bright edge 2 units wide, then a darker groove of 1.5, around the face
    // proper.
    RoundedBox(cr, top.Inset(2), kRadius - 2);
    FillDownward(cr, {{0, grey(0.66)}, {1, grey(0.52)}});
    RoundedBox(cr, top.Inset(3.5), kRadius - 3.5);
    FillDownward(cr, {{0, grey(1)}, {0.46, grey(0.96)}, {0.52, grey(0.83)}, {1, grey(0.88)}});
}

/// The light on an action button, which is laid over it untinted.
void PaintActionGloss(cairo_t* cr) {
    // This is the resting button's top inset by 4: 8 and 7 for the corner, 145 by 62 in size, and
    // a radius of 18 - 4. It therefore lies just inside the groove.
    RoundedBox(cr, {8, 7, kActionSize.width - 16, kActionSize.height - 22}, 14);
    FillDownward(cr, {{0, kWhite.Faded(0.42)},
                      {0.12, kWhite.Faded(0.2)},
                      {0.5, kWhite.Faded(0.04)},
                      {0.52, kWhite.Faded(0)}});
}

}  // namespace

void AddInterfaceButtons(Catalogue& catalogue) {
    // Each row yields two pictures that differ in name and finish but share emblem and size.
    for (const auto& [wood, black, emblem, size] : kFamilyButtons) {
        AddRoundButton(catalogue, {wood}, size, Inlaid(kWalnutFinish, emblem));
        AddRoundButton(catalogue, {black}, size, Inlaid(kPianoFinish, emblem));
    }
    constexpr double kAnswerSize = 86;
    AddRoundButton(catalogue, {"yesColor"}, kAnswerSize,
                   {Enamel(Rgb(0x27c044)), "interface/tick.svg", kPearl});
    AddRoundButton(catalogue, {"noColor"}, kAnswerSize,
                   {Enamel(Rgb(0xe82a38)), "interface/cross.svg", kPearl});
    AddTrainerButtons(catalogue);

    constexpr Size kDrawer{kDrawerSize, kDrawerSize};
    catalogue.Add("drawer", kDrawer, [](cairo_t* cr) { PaintDrawerButton(cr, kWalnutFinish); });
    catalogue.Add("drawerBlack", kDrawer, [](cairo_t* cr) { PaintDrawerButton(cr, kPianoFinish); });
    catalogue.Add("circleBevel", kDrawer, PaintCircleBevel);
    catalogue.Add(
        "buttonWhite", kActionSize, [](cairo_t* cr) { PaintActionButton(cr, false); }, kActionSlices);
    catalogue.Add(
        "buttonWhitePressed", kActionSize, [](cairo_t* cr) { PaintActionButton(cr, true); }, kActionSlices);
    // The gloss takes the button's size and slices so that both layers stretch alike.
    catalogue.Add("buttonGloss", kActionSize, PaintActionGloss, kActionSlices);
}

}  // namespace art
