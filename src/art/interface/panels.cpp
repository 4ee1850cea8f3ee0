/*
 * Registers plates and panels under fixed names in a catalogue, each with a painter that draws it
 * later. A Plaque holds a plate's measurements, AddPlaque joins it to a Finish, and the family and
 * totals functions choose finishes and suffixes. One suffix marks all the pictures of a family, so
 * names are built by appending it. The statistics box and the question band have painters of their
 * own.
 */
#include "art/interface/board.h"
#include "art/interface/groups.h"
#include "art/interface/round_button.h"

namespace art {
namespace {

/// A picture that is one plate with its shadow.
struct Plaque {
    Size size;
    double radius;
    double rim;
    Slices slices{};
};

// Slice margins must cover the shadow's reach and the rounded corner, or stretching would distort
// them: 2.4 + 13 = 15.4 of the 20 at the left.
constexpr Plaque kTopBar{{208, 61}, 13, 2.4, AllRound(20)};
constexpr Plaque kDrawerRail{{99, 554}, 24, 2.4};
constexpr Plaque kDealBezel{{254, 137}, 27, 3.2};
constexpr Plaque kTotal{{53, 53}, 12, 2};
constexpr Plaque kWideTotal{{115, 53}, 12, 2, {18, 0, 18, 0}};

// Captures by value, so the painter doesn't depend on this call's arguments still being there.
void AddPlaque(Catalogue& catalogue, const std::string& name, const Plaque& plaque, const Finish& finish) {
    const auto paint = [=](cairo_t* cr) {
        constexpr double kReach = 2.4;
        // The plate sits high to leave room for the lower shadow. A 53 by 53 picture gets a plate
        // at (2.4, 1.8) of 48.2 by 47.72, with 3.48 free below.
        const Box box{kReach, kReach * 0.75, plaque.size.width - 2 * kReach,
                      plaque.size.height - 2.2 * kReach};
        DropBoxShadow(cr, box, plaque.radius, kReach);
        DrawPlate(cr, box, plaque.radius, plaque.rim, finish);
    };
    catalogue.Add(name, plaque.size, paint, plaque.slices);
}

void AddFamilyPanels(Catalogue& catalogue, const std::string& suffix, const Finish& finish) {
    constexpr Size kBoard{496, 560};
    const auto paintBoard = [=](cairo_t* cr) { DrawBoard(cr, Whole(kBoard), finish); };
    catalogue.Add("gestureInstruction" + suffix, kBoard, paintBoard, AllRound(kBoardMargin));
    AddPlaque(catalogue, "Top" + suffix, kTopBar, finish.Darker(0.2));
    // Low in its picture: level with the top bar, and clear of the plus sign that sits on its rim.
    catalogue.Add("topUnit" + suffix, {48, 61}, [=](cairo_t* cr) {
        // One unit wider than the picture on either side, while its foot at 60 stays one unit
        // inside the height of 61.
        DrawRoundButton(cr, {-1, 10, 50, 50}, {finish.Darker(0.2)});
    });
    AddPlaque(catalogue, "dealBezel" + suffix, kDealBezel, finish.Darker(0.3));
    AddPlaque(catalogue, "drawerBackground" + suffix, kDrawerRail, finish.Darker(0.25));
}

/// The totals are written in white, lime and red, so every face stays dark.
void AddTotals(Catalogue& catalogue) {
    struct Look {
        const char* suffix;
        Finish finish;
    };
    // The empty suffix yields the plain name "cardTotalBackground".
    constexpr Look kThemes[] = {
        {"", Enamel(Rgb(0x0d3f24))},
        {"Blue", Enamel(Rgb(0x0e2f5c))},
        {"Red", Enamel(Rgb(0x480b14), kSteelTrim)},
        {"Black", kPianoFinish},
        {"Purple", Enamel(Rgb(0x3f1248))},
    };
    constexpr double kGain = 1.9;  // A pressed answer lights up.
    for (const auto& [suffix, finish] : kThemes) {
        const std::string name = std::string("cardTotalBackground") + suffix;
        // The gain must keep channels in range. The brightest here, 0x5c or 92, becomes about 175
        // of 255.
        const Ink glow{finish.light.r * kGain, finish.light.g * kGain, finish.light.b * kGain};
        // The resting plate's light colour becomes the pressed plate's shade, so pressing
        // brightens the whole face.
        const Finish lit{finish.light, glow, finish.trim};
        AddPlaque(catalogue, name, kTotal, finish);
        AddPlaque(catalogue, name + "Pressed", kTotal, lit);
        AddPlaque(catalogue, std::string("cardTotalBackgroundStretch") + suffix, kWideTotal, finish);
    }
    constexpr Look kResults[] = {
        {"Green", Enamel(Rgb(0x0c5a1e), {Rgb(0xdcffd0), Rgb(0x4fe060), Rgb(0x127024)})},
        {"Red", Enamel(Rgb(0x42060c), {Rgb(0xffc8c0), Rgb(0xf04444), Rgb(0x801018)})},
        {"Blue", Enamel(Rgb(0x0a3c6c), {Rgb(0xd8f0ff), Rgb(0x48b0f4), Rgb(0x10508c)})},
    };
    for (const auto& [suffix, finish] : kResults) {
        AddPlaque(catalogue, std::string("cardTotal") + suffix, kTotal, finish);
    }
}

constexpr Size kStatsBox{154, 67};

void PaintStatsBox(cairo_t* cr) {
    constexpr double kRadius = 8;
    const Box box = Whole(kStatsBox).Inset(1);
    RoundedBox(cr, box, kRadius);
    FillDownward(cr, {{0, Rgb(0x1c1a17, 0.96)}, {1, Rgb(0x080807, 0.96)}});
    // Traced a second time because filling has used up the path.
    RoundedBox(cr, box, kRadius);
    Stroke(cr, kBrassTrim.mid.Faded(0.55), 1.1);
}

constexpr Size kQuestionBand{540, 108};

void PaintQuestionBand(cairo_t* cr) {
    // The ink fades in and out over a fifth of the width at either end: of 540, it is at full
    // strength from 108 to 432.
    const auto fillStrip = [&](double y, double height, Ink ink) {
        SetLinear(cr, {}, {kQuestionBand.width, 0},
                  {{0, ink.Faded(0)}, {0.2, ink}, {0.8, ink}, {1, ink.Faded(0)}});
        cairo_rectangle(cr, 0, y, kQuestionBand.width, height);
        cairo_fill(cr);
    };
    fillStrip(0, kQuestionBand.height, kBlack.Faded(0.85));
    // Drawn after the band, so the brass hairlines along its top and bottom edges lie over the
    // dark fill.
    for (const double y : {0.0, kQuestionBand.height - 1}) fillStrip(y, 1, kBrassTrim.mid.Faded(0.6));
}

}  // namespace

void AddInterfacePanels(Catalogue& catalogue) {
    AddFamilyPanels(catalogue, "", kWalnutFinish);
    AddFamilyPanels(catalogue, "Black", kPianoFinish);
    AddTotals(catalogue);
    catalogue.Add("statsBox", kStatsBox, PaintStatsBox, AllRound(12));
    catalogue.Add("insuranceBox", kQuestionBand, PaintQuestionBand);
}

}  // namespace art
