/*
 * Paints the whole strategy chart as one picture. Three sections of rows, each under its own line
 * of up cards, are stacked by a running y, and a legend of the same coloured cells stands at fixed
 * places below. LookOf gives a move its colour and sign, so grid and legend agree. The strategy
 * itself comes from the row tables.
 */
#include "art/interface/basic_strategy.h"
#include "art/interface/groups.h"
#include "art/interface/materials.h"
#include "art/interface/palette.h"
#include "art/lettering.h"

namespace art {
namespace {

// The game lays its captions over the card: the title above the grid, "Your Hand" up the left margin and
// the names of the moves to the right of the legend's swatches.
constexpr Size kCard{355, 941};
constexpr double kHandsLeft = 25;
// Ten columns would end at 68 + 10 * 28 = 348 of the card's 355.
constexpr double kGridLeft = 68;
constexpr double kGridTop = 32;
constexpr double kColumnWidth = 28;
constexpr double kRowHeight = 27;
constexpr double kSectionGap = 6;

struct LegendEntry {
    Move move;
    Point caption;  ///< Where the caption starts, at half its height.
};

constexpr LegendEntry kLegend[] = {
    {Move::kHit, {54, 876.5}}, {Move::kDouble, {156, 876.5}}, {Move::kSurrender, {275, 876.5}},
    {Move::kStand, {54, 912}}, {Move::kSplit, {156, 912}},
};

/// A move's colour is that of its button; its sign needs neither colour nor language.
struct MoveLook {
    Ink ink;
    std::string_view sign;  ///< Path data about the middle of the cell.
};

// kDouble leaves the switch with an empty sign, because DrawCell writes "×2" for it instead of a
// path.
MoveLook LookOf(Move move) {
    switch (move) {
        case Move::kHit:
            return {hue::kGreen.Darker(0.12), "M-1.5 -6.5 h3 v5 h5 v3 h-5 v5 h-3 v-5 h-5 v-3 h5 Z"};
        case Move::kStand: return {hue::kRed, "M-7 -2 h14 v4 h-14 Z"};
        case Move::kSplit: return {hue::kPurple, "M-2 -6 V6 L-9.5 0 Z M2 -6 V6 L9.5 0 Z"};
        case Move::kSurrender:
            return {hue::kOrange, "M-7 -8 h2 v16 h-2 Z M-4 -7 C0 -10 3 -4 8 -7 V1 C3 4 0 -2 -4 1 Z"};
        case Move::kDouble: break;
    }
    return {hue::kBlue, {}};
}

void DrawCell(cairo_t* cr, Point center, Move move) {
    const Saved saved(cr, center);
    const MoveLook look = LookOf(move);
    // The inset on every side leaves a gap of 2 between neighbouring cells.
    RoundedBox(cr, Box{-kColumnWidth / 2, -kRowHeight / 2, kColumnWidth, kRowHeight}.Inset(1), 3);
    Fill(cr, look.ink);
    if (move == Move::kDouble) {
        Text(cr, "×2", {}, {.size = 17});
    } else {
        Path(cr, look.sign);
    }
    // Text and Path only add to the path, so one fill serves both branches.
    Fill(cr, kWhite);
}

double ColumnMiddle(std::size_t column) {
    // The half moves from a column's edge to its middle: column 0 is at 82, column 1 at 110.
    return kGridLeft + (static_cast<double>(column) + 0.5) * kColumnWidth;
}

void DrawUpCards(cairo_t* cr, double y) {
    for (std::size_t column = 0; column < std::size(kUpCards); ++column) {
        Text(cr, kUpCards[column], {ColumnMiddle(column), y + 1}, {.size = 18});
        Fill(cr, kBrassTrim.light.Mixed(kBrassTrim.mid, 0.6));
    }
}

void DrawRow(cairo_t* cr, const StrategyRow& row, double y) {
    constexpr double kWidth = kGridLeft - kHandsLeft;
    RoundedBox(cr, Box{kHandsLeft, y - kRowHeight / 2, kWidth, kRowHeight}.Inset(1), 3);
    Fill(cr, Rgb(0xf3ead2));
    // The hand's name is narrowed to 43 - 7 = 36 if it is wider.
    Text(cr, row.hand, {kHandsLeft + kWidth / 2, y},
         {.font = "Roboto Condensed Bold", .size = 18, .maxWidth = kWidth - 7});
    Fill(cr, Rgb(0x24170c));
    for (std::size_t column = 0; column < std::size(kUpCards); ++column) {
        // The same column index places the cell and looks up the move, so a row's moves must be in
        // the order of kUpCards.
        DrawCell(cr, {ColumnMiddle(column), y}, row.Against(column));
    }
}

void PaintStrategyCard(cairo_t* cr) {
    constexpr Box kBox = Whole(kCard);
    RoundedBox(cr, kBox, 10);
    Fill(cr, Rgb(0x15110e));
    RoundedBox(cr, kBox.Inset(0.7), 9.3);
    Stroke(cr, kBrassTrim.mid, 1.4);

    // `y` is the middle of a line: 45.5 for the first header, 72.5 for the first row.
    double y = kGridTop + kRowHeight / 2;
    for (const auto rows : {HardTotalRows(), SoftTotalRows(), PairRows()}) {
        DrawUpCards(cr, y);
        for (const StrategyRow& row : rows) {
            y += kRowHeight;
            DrawRow(cr, row, y);
        }
        // Steps from the last row to the next header, 33 below. The legend's cells begin at 863,
        // so the three sections together have room for 27 rows at most.
        y += kRowHeight + kSectionGap;
    }
    // A swatch's middle lies 17 left of its caption: a caption at 54 puts it at 37, and its colour
    // ends at 50.
    for (const auto& [move, caption] : kLegend)
        DrawCell(cr, {caption.x - kColumnWidth / 2 - 3, caption.y}, move);
}

}  // namespace

void AddStrategyCard(Catalogue& catalogue) {
    catalogue.Add("strategyCard", kCard, PaintStrategyCard);
}

}  // namespace art
