/*
 * Paints the small gesture hints and the wider pages of the gesture tutorial, and adds them to the
 * catalogue. The scenes are assembled from hands, phones, arrows and props, each placed by a pose
 * of position, turn and scale, and later items lie over earlier ones. Props are asked for by
 * picture name; "settingsButton", "checkBox", "toggleTick1" and "spark" are names that the button
 * and mark groups add, so a rename there must be followed here.
 */
#include "art/interface/emblem.h"
#include "art/interface/groups.h"
#include "art/interface/palette.h"
#include "art/interface/props.h"
#include "art/lettering.h"
#include "art/motifs.h"

namespace art {
namespace {

// The hints that blink over the table.

void PaintTapHint(cairo_t* cr, int taps) {
    constexpr Point kTouch{19, 17};
    // Two rings get a larger radius than one. The hand is drawn afterwards, with its position tied
    // to kTouch, so that it stays over the rings if they move.
    DrawTouchRings(cr, kTouch, taps == 1 ? 11 : 14.5, taps, hue::kGold);
    DrawPointingHand(cr, {{kTouch.x - 1, kTouch.y - 2}, -24, 0.37}, Skin::kGloved);
}

void PaintSwipeHint(cairo_t* cr) {
    DrawMotionArrow(cr, {{14, 30}, {120, 4}, {232, 26}, 10});
    DrawPointingHand(cr, {{132, 14}, -18, 0.53}, Skin::kGloved);
}

void PaintSwingBackHint(cairo_t* cr) {
    DrawHeldPhone(cr, {{47, 64}, -12, 0.4}, Skin::kGloved);
    DrawMotionArrow(cr, {{44, 3}, {8, 2}, {9, 46}, 6});
}

// The pages of the tutorial.

constexpr double kPageWidth = 346;

/// A patch of the table for a scene to lie on.
void DrawFeltPatch(cairo_t* cr, Box box) {
    constexpr double kRadius = 14;
    DropBoxShadow(cr, box, kRadius, 3);
    RoundedBox(cr, box, kRadius);
    SetRadial(cr, box.Center(), box.width * 0.65, {{0, Rgb(0x22884c)}, {1, Rgb(0x0a4024)}});
    cairo_fill_preserve(cr);
    Stroke(cr, kBrassTrim.mid, 1.5);
}

/// A phone swung about the wrist by `degrees`, with its fading trail.
void DrawSwing(cairo_t* cr, Point wrist, double degrees) {
    constexpr double kScale = 0.86;
    // The share is a part of the swing: for 14 degrees the fainter ghost stands at -14, the
    // stronger one at 0, and the phone itself is drawn last at 14. A negative angle mirrors the
    // whole scene.
    for (const auto& [share, alpha] : {std::pair{-1.0, 0.25}, std::pair{0.0, 0.5}}) {
        const Saved saved(cr, wrist, degrees * share, kScale);
        // Narrows the ghost to 0.82 and slopes its top and foot by 0.2 per unit across, as if the
        // phone were seen at a slant. The corner (-31, -136) goes to about (-29.4, -140.2).
        const cairo_matrix_t slant{0.82, 0.2, 0, 1, -4, 2};
        cairo_transform(cr, &slant);
        RoundedBox(cr, {-31, -136, 58, 110}, 9);
        FillAndStroke(cr, kWhite.Faded(alpha * 0.2), kWhite.Faded(alpha), 1.4);
    }
    DrawHeldPhone(cr, {wrist, degrees, kScale}, Skin::kBare);
    // The arrow starts and ends beyond the swing itself, at -19.6 and 22.4 degrees for a swing of
    // 14, and its radii keep it clear of the phone's far end.
    DrawMotionArrow(cr, {Around(wrist, 132, -1.4 * degrees), Around(wrist, 148, 0),
                         Around(wrist, 134, 1.6 * degrees), 7});
}

void PaintAllInPage(cairo_t* cr) {
    DrawSwing(cr, {64, 151}, 14);
    DrawFeltPatch(cr, {146, 22, 194, 104});
    // Four chips 43.5 apart have their centres from 178 to 308.5, which leaves about 32 units to
    // either end of the patch.
    double x = 178;
    for (const char* value : {"5", "10", "50", "100"}) {
        DrawProp(cr, std::string("ChipsOriginal/Texture/chip") + value, {{x, 80}, 0, 0.52});
        x += 43.5;
    }
    DrawMotionArrow(cr, {{160, 50}, {244, 32}, {328, 48}, 8});
    DrawPointingHand(cr, {{262, 72}, -24, 0.64}, Skin::kBare);
}

void PaintHitPage(cairo_t* cr) {
    DrawSwing(cr, {76, 151}, -14);
    DrawFeltPatch(cr, {146, 14, 194, 116});
    // Seven and four make 11, a hand that one more card cannot bust; the page for standing shows
    // 20 instead.
    DrawProp(cr, "Cards/7_clubs", {{189, 72}, -7, 0.44});
    DrawProp(cr, "Cards/4_hearts", {{212, 72}, 5, 0.44});
    DrawTouchRings(cr, {276, 66}, 23, 2, hue::kGold);
    DrawPointingHand(cr, {{275, 63}, -12, 0.72}, Skin::kBare);
    Text(cr, "×2", {315, 36}, {.size = 25});
    Fill(cr, kWhite);
}

void PaintStandPage(cairo_t* cr) {
    DrawFeltPatch(cr, {40, 5, 266, 118});
    DrawProp(cr, "Cards/king_spades", {{152, 63}, -6, 0.5});
    DrawProp(cr, "Cards/queen_hearts", {{184, 64}, 6, 0.5});
    DrawMotionArrow(cr, {{56, 74}, {170, 46}, {296, 58}, 10});
    DrawPointingHand(cr, {{229, 54}, -24, 0.6}, Skin::kBare);
}

/// The table's level badge, its ring filled to `progress`, 0 to 1.
void DrawLevelBadge(cairo_t* cr, Pose pose, const char* level, double progress) {
    const Saved saved(cr, pose.at, pose.degrees, pose.scale);
    DrawProp(cr, "LevelBar", {});
    Text(cr, level, {}, {.size = 28});
    Fill(cr, kWhite);
    // The arc and the line to the centre enclose a sector, 259.2 degrees wide for a progress of
    // 0.72, and the clip lets the ring show only inside it. The badge and its number must be drawn
    // before the clip, which would cut them too.
    ArcBetween(cr, 40, 0, 360 * progress);
    cairo_line_to(cr, 0, 0);
    cairo_clip(cr);
    DrawProp(cr, "LevelBarRing", {});
}

void PaintBonusPage(cairo_t* cr) {
    DrawLevelBadge(cr, {{56, 84}, 0, 1.35}, "7", 0.72);
    DrawMotionArrow(cr, {{108, 84}, {140, 68}, {178, 78}, 10});
    // The chip at 85 degrees stands upright and comes last, over the other two, which lean 43
    // degrees either way. The badge drawn next covers the inner edges of the fan.
    for (const auto& [value, degrees] : {std::pair{"50", 128.0}, {"500", 42.0}, {"100", 85.0}}) {
        DrawProp(cr, std::string("ChipsOriginal/chip") + value,
                 {Around({240, 78}, 68, degrees), degrees - 85, 0.58});
    }
    DrawLevelBadge(cr, {{238, 78}, 0, 1.6}, "8", 1);
    DrawProp(cr, "spark", {{204, 38}, 0, 0.6});
}

/// The way to the two options: the settings button, then their rows.
void PaintSwitchOffPage(cairo_t* cr) {
    DrawProp(cr, "settingsButton", {{62, 58}, 0, 1.4});
    DrawMotionArrow(cr, {{114, 62}, {148, 50}, {186, 58}, 9});
    for (const auto& [svg, y] : {std::pair{"interface/swing.svg", 29.0}, {"interface/touch.svg", 86.0}}) {
        DrawEmblem(cr, svg, {228, y}, 46, kBrassTrim);
        DrawProp(cr, "checkBox", {{290, y}, 0, 0.9});
    }
    // Only the lower box gets a tick, so the page shows one option off and the other on.
    DrawProp(cr, "toggleTick1", {{290, 86}, 0, 0.9});
}

}  // namespace

void AddGesturePictures(Catalogue& catalogue) {
    constexpr Size kHint{72, 72};
    catalogue.Add("betting", kHint, [](cairo_t* cr) { PaintTapHint(cr, 1); });
    catalogue.Add("hit", kHint, [](cairo_t* cr) { PaintTapHint(cr, 2); });
    catalogue.Add("swingRetrieve", kHint, PaintSwingBackHint);
    catalogue.Add("swipe", {240, 96}, PaintSwipeHint);
    catalogue.Add("hand", {74, 50}, [](cairo_t* cr) {
        DrawPointingHand(cr, {{2, 19}, -76, 0.45}, Skin::kGloved);
    });

    catalogue.Add("GestureHelp/gestureAllIn", {kPageWidth, 173}, PaintAllInPage);
    catalogue.Add("GestureHelp/gestureHit", {kPageWidth, 173}, PaintHitPage);
    catalogue.Add("GestureHelp/gestureStand", {kPageWidth, 144}, PaintStandPage);
    catalogue.Add("GestureHelp/gestureBonus", {kPageWidth, 144}, PaintBonusPage);
    catalogue.Add("GestureHelp/gestureCloseGesture", {kPageWidth, 115}, PaintSwitchOffPage);
}

}  // namespace art
