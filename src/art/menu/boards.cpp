// The plates and boards that carry the menu's texts. Their middles stretch, so all ornament keeps to the ends
// and corners.

#include "art/interface/board.h"
#include "art/menu/families.h"
#include "art/menu/fittings.h"
#include "art/suits.h"
#include "art/thumbnail.h"

namespace art::menu {
namespace {

constexpr Size kTitlePlate{403, 58};
constexpr Size kToast{486, 48};
constexpr Size kBadge{98, 40};
constexpr Size kStatsBox{154, 67};
constexpr Size kTextField{240, 60};
constexpr Size kCountdown{120, 84};

void PaintTitlePlate(cairo_t* cr) {
    constexpr double kMiddle = 28;
    // Kept as a function because the shadow, the fill and the wire each need the outline afresh.
    const auto outline = [](cairo_t* pen) {
        Path(
            pen,
            "M28 5H375C378 14 390 14 390 22L399 28L390 34C390 42 378 42 375 51H28C25 42 13 42 13 34L4 28L13 22"
            "C13 14 25 14 28 5Z");
    };
    SoftShadow(cr, 2, 5, outline);
    outline(cr);
    FillFinish(cr, kBlackLacquer);
    outline(cr);
    Wire(cr, 2.6);
    // Both diamonds join one path, which is embossed once. They stay within the outer 34 units
    // that AddBoards keeps from stretching.
    for (const double x : {22.0, kTitlePlate.width - 22}) SuitMark(cr, Suit::kDiamonds, {x, kMiddle}, 10);
    Emboss(cr, 1.5);
}

void PaintToast(cairo_t* cr) {
    constexpr Box kPill = Whole(kToast).Inset(2);
    // Half the height as radius gives round ends. The pill is 44 high, so the ends reach 2 + 22 =
    // 24, just the slice margin.
    DrawPlate(cr, kPill, kPill.height / 2, 2.4, Enamel(kRuby.Darker(0.3)));
}

void PaintBadge(cairo_t* cr) {
    // The inset of 4 leaves room around the plate for a shadow with a reach of 3.
    constexpr Box kPill = Whole(kBadge).Inset(4);
    DropBoxShadow(cr, kPill, kPill.height / 2, 3);
    DrawPlate(cr, kPill, kPill.height / 2, 2, kBlackLacquer.Darker(0.3));
}

void PaintStatsBox(cairo_t* cr) {
    DrawPlate(cr, Whole(kStatsBox).Inset(0.5), 9, 1.6, kBlackLacquer.Darker(0.2));
}

void PaintTextField(cairo_t* cr) {
    constexpr Box kWell{1.5, 5, kTextField.width - 3, kTextField.height - 10};
    RoundedBox(cr, kWell, 8);
    // The gradient spans only the top 9 units and its last colour continues below, like a shadow
    // cast into the well by its upper edge.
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
            // Links rise from y 40 to 12 in steps of 7 and are 8.4 tall, so neighbours overlap.
            // Every other one is nearly flat, as if seen edge-on.
            Ellipse(cr, {x, kSign.y - 3 - link * 7.0}, link % 2 == 0 ? 2.6 : 0.5, 4.2);
        }
    }
    Wire(cr, 1.7);
    DropBoxShadow(cr, kSign, 9, 3);
    // Painted after the chains, so the sign covers the ends of the lowest links, which reach 44.2,
    // past its top at 43.
    DrawPlate(cr, kSign, 9, 2.4, Enamel(kRuby.Darker(0.15)));
}

void PaintSelectionFrame(cairo_t* cr) {
    constexpr Box kFrame = kThumbnail.Inset(3);
    // Each corner radius shrinks by as much as its box is inset, which keeps the curves
    // concentric. The dark line reaches 7.5 inward and the frame 6, so 1.5 of it shows as an inner
    // shadow.
    RoundedBox(cr, kFrame.Inset(3), kThumbnailCorner - 6);
    Stroke(cr, kBlack.Faded(0.45), 3);
    RoundedBox(cr, kFrame, kThumbnailCorner - 3);
    Wire(cr, 6);
}

}  // namespace

void AddBoards(Catalogue& catalogue) {
    catalogue.Add("Menu/earnChipHeader", kTitlePlate, PaintTitlePlate, {.left = 34, .right = 34});
    catalogue.Add("Menu/notification", kToast, PaintToast, {.left = 24, .right = 24});
    catalogue.Add("Menu/badge", kBadge, PaintBadge);
    const auto addDialog = [&](const char* name, Size size) {
        // Copies `size`, a parameter that is gone once addDialog returns.
        catalogue.Add(
            name, size, [size](cairo_t* cr) { DrawBoard(cr, Whole(size), kWalnutFinish); },
            AllRound(kBoardMargin));
    };
    addDialog("Menu/rate", {480, 228});
    addDialog("Menu/rateBox", {480, 292});
    // The margin of 14 covers the inset and corner, 0.5 + 9; in the text field below, the well's 5
    // + 8 = 13 also fits.
    catalogue.Add("Menu/statsBox", kStatsBox, PaintStatsBox, AllRound(14));
    catalogue.Add("Menu/textField", kTextField, PaintTextField, AllRound(14));
    AddButton(catalogue, "Menu/redButton", kCountdown, PaintCountdown, 1);
    AddButton(catalogue, "Menu/themeButton", {kThumbnail.width, kThumbnail.height}, PaintSelectionFrame, 1);
}

}  // namespace art::menu
