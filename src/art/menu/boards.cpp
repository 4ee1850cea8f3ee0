// The plates and boards that carry the menu's texts. Their middles stretch, so all ornament keeps to the ends
// and corners.

#include "art/menu/families.h"
#include "art/menu/fittings.h"

namespace art::menu {
namespace {

constexpr Size kTitlePlate{403, 58};
constexpr Size kToast{486, 48};
constexpr Size kStatsBox{154, 67};
constexpr Size kTextField{240, 60};
constexpr Size kCountdown{120, 84};
constexpr double kThumbnailSide = 300;
constexpr double kThumbnailCorner = 22;

constexpr Box Whole(Size size) {
    return {0, 0, size.width, size.height};
}

constexpr Slices AllRound(double margin) {
    return {margin, margin, margin, margin};
}

/// Fills the path with dark lacquer that catches the light along its top.
void Lacquer(cairo_t* cr, Box box, Ink ink) {
    SetLinear(cr, {0, box.y}, {0, box.y + box.height},
              {{0, ink}, {0.45, ink.Darker(0.45)}, {1, ink.Darker(0.65)}});
    cairo_fill(cr);
}

void PaintTitlePlate(cairo_t* cr) {
    constexpr Box kPlate{4, 5, kTitlePlate.width - 8, 46};
    constexpr double kMiddle = kPlate.Center().y;
    const auto outline = [](cairo_t* pen) {
        Path(
            pen,
            "M28 5H375C378 14 390 14 390 22L399 28L390 34C390 42 378 42 375 51H28C25 42 13 42 13 34L4 28L13 22"
            "C13 14 25 14 28 5Z");
    };
    SoftShadow(cr, 3, 3.5, outline);
    outline(cr);
    Lacquer(cr, kPlate, kEbony.Lighter(0.06));
    outline(cr);
    Wire(cr, 2.6);
    for (const double x : {22.0, kTitlePlate.width - 22}) SuitMark(cr, kDiamond, {x, kMiddle}, 10);
    Emboss(cr, 1.5);
}

void PaintToast(cairo_t* cr) {
    constexpr Box kPill = Whole(kToast).Inset(2);
    RoundedBox(cr, kPill, kPill.height / 2);
    Lacquer(cr, kPill, kRuby.Darker(0.3));
    RoundedBox(cr, kPill, kPill.height / 2);
    Wire(cr, 2);
}

/// A fan of gold in the corner at the origin.
void CornerFan(cairo_t* cr) {
    for (const double degrees : {112.0, 135.0, 158.0}) {
        const double length = degrees == 135 ? 20 : 15;
        Polygon(cr, {Around({}, 3, degrees), Around({}, length * 0.7, degrees - 8),
                     Around({}, length, degrees), Around({}, length * 0.7, degrees + 8)});
    }
    Fill(cr, kGoldLeaf[3].Faded(0.8));
}

void PaintDialogBoard(cairo_t* cr, Size size) {
    constexpr double kCorner = 18;
    const Box board{6, 4, size.width - 12, size.height - 13};
    const Box rule = board.Inset(9);
    SoftShadow(cr, 4, 6, [&](cairo_t* pen) { RoundedBox(pen, board, kCorner); });
    RoundedBox(cr, board, kCorner);
    Lacquer(cr, board, kEbony.Lighter(0.03));
    RoundedBox(cr, board, kCorner);
    Wire(cr, 4.5);
    RoundedBox(cr, rule, kCorner - 9);
    Stroke(cr, kGoldLeaf[3].Faded(0.45), 1);
    for (const double across : {-1.0, 1.0}) {
        for (const double down : {-1.0, 1.0}) {
            const Saved corner(cr, {rule.Center().x - across * (rule.width / 2 - 3),
                                    rule.Center().y - down * (rule.height / 2 - 3)});
            cairo_scale(cr, across, down);
            CornerFan(cr);
        }
    }
}

void PaintStatsBox(cairo_t* cr) {
    constexpr Box kBox = Whole(kStatsBox).Inset(1);
    RoundedBox(cr, kBox, 9);
    Lacquer(cr, kBox, kEbony.Faded(0.92));
    RoundedBox(cr, kBox, 9);
    SetLinear(cr, {}, {0, kStatsBox.height}, {{0, kGoldLeaf[3]}, {1, kGoldLeaf[1]}});
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void PaintTextField(cairo_t* cr) {
    constexpr Box kWell{1.5, 5, kTextField.width - 3, kTextField.height - 10};
    RoundedBox(cr, kWell, 8);
    SetLinear(cr, {0, kWell.y}, {0, kWell.y + 9}, {{0, kBlack}, {1, kEbony.Darker(0.7)}});
    cairo_fill(cr);
    RoundedBox(cr, kWell, 8);
    Stroke(cr, kGoldLeaf[2], 1.5);
}

/// A small sign on two chains, whose upper ends the logo covers.
void PaintCountdown(cairo_t* cr) {
    constexpr Box kSign{3, 43, kCountdown.width - 6, 34};
    for (const double x : {20.0, 76.0}) {
        for (int link = 0; link < 5; ++link) {
            Ellipse(cr, {x, kSign.y - 3 - link * 7.0}, link % 2 == 0 ? 2.6 : 0.5, 4.2);
        }
    }
    Wire(cr, 1.7);
    SoftShadow(cr, 3, 3, [=](cairo_t* pen) { RoundedBox(pen, kSign, 9); });
    RoundedBox(cr, kSign, 9);
    Lacquer(cr, kSign, kRuby);
    RoundedBox(cr, kSign, 9);
    Wire(cr, 2.4);
}

void PaintSelectionFrame(cairo_t* cr) {
    constexpr Box kFrame = Box{0, 0, kThumbnailSide, kThumbnailSide}.Inset(3);
    RoundedBox(cr, kFrame.Inset(3), kThumbnailCorner - 6);
    Stroke(cr, kBlack.Faded(0.45), 3);
    RoundedBox(cr, kFrame, kThumbnailCorner - 3);
    Wire(cr, 6);
}

}  // namespace

void AddBoards(Catalogue& catalogue) {
    catalogue.Add("Menu/earnChipHeader", kTitlePlate, PaintTitlePlate, {.left = 34, .right = 34});
    catalogue.Add("Menu/notification", kToast, PaintToast, {.left = 24, .right = 24});
    const auto addDialog = [&](const char* name, Size size) {
        catalogue.Add(
            name, size, [size](cairo_t* cr) { PaintDialogBoard(cr, size); }, AllRound(44));
    };
    addDialog("Menu/rate", {480, 228});
    addDialog("Menu/rateBox", {480, 292});
    catalogue.Add("Menu/statsBox", kStatsBox, PaintStatsBox, AllRound(14));
    catalogue.Add("Menu/textField", kTextField, PaintTextField, AllRound(14));
    AddButton(catalogue, "Menu/redButton", kCountdown, PaintCountdown, 1);
    AddButton(catalogue, "Menu/themeButton", {kThumbnailSide, kThumbnailSide}, PaintSelectionFrame, 1);
}

}  // namespace art::menu
