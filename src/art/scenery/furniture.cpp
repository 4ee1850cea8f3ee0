/*
 * Paints the card shoe, the chip tray and the chair, seen from above and drawn about the origin.
 * Each is built up from its shadow to its topmost parts, so the order of calls decides what hides
 * what. Board is the wooden base that the shoe and the tray share. AddFurniture makes one shoe for
 * each card back in the catalogue, so the backs must have been added before it runs.
 */
#include "art/motifs.h"
#include "art/scenery/scenery.h"
#include "art/suits.h"

namespace art {
namespace {

constexpr Ink kLacquer = Rgb(0x17171b);

// Slightly larger than the box and shifted down, so a soft rim shows mostly below it.
void DropShadow(cairo_t* cr, Box box, double radius) {
    Blurred(cr, 8, [&](cairo_t* pen) {
        RoundedBox(pen, {box.x - 1, box.y + 3, box.width + 2, box.height + 2}, radius);
        Fill(pen, kBlack.Faded(0.75));
    });
}

/// A polished walnut board with a brass line round it.
void Board(cairo_t* cr, Box box, double radius) {
    // Before the clip, which would cut away the part of the shadow that shows.
    DropShadow(cr, box, radius);
    const Saved saved(cr);
    RoundedBox(cr, box, radius);
    // Confines the grain, which is drawn 8 pixels beyond the box, and cuts the outer half of the
    // dark 3-pixel line below, so 1.5 remain.
    cairo_clip(cr);
    SetLinear(cr, {0, box.y}, {0, box.y + box.height},
              {{0, kWalnut.Lighter(0.12)}, {0.15, kWalnut}, {1, kWalnut.Darker(0.25)}});
    cairo_paint(cr);
    StraightGrain(cr, box.Inset(-8), kBlack.Faded(0.35), 2.6, 5);
    RoundedBox(cr, box, radius);
    Stroke(cr, kBlack.Faded(0.55), 3);
    // The corner radius shrinks along with the box, to keep the lines about parallel round the
    // corners.
    RoundedBox(cr, box.Inset(2.5), radius - 2);
    Stroke(cr, kWhite.Faded(0.14), 1.2);
    RoundedBox(cr, box.Inset(7), radius - 6);
    Stroke(cr, kBrass.Faded(0.85), 1.1);
}

void Screw(cairo_t* cr, Point center) {
    const Saved saved(cr, center);
    Disc(cr, 2.5, kBrass);
    MetalRing(cr, 2.5, kBrass, 1.4);
}

// The shoe lies with its mouth to the left.

constexpr Box kShoeBody{-194, -110, 388, 220};
// Starts left of the face plate, whose edge is at -152, so 27 pixels of the card stick out at the
// mouth.
constexpr Box kNextCard{-179, -92, 126, 184};

/// The edges of the cards that wait behind the face plate, and the weight that pushes them.
void PaintStock(cairo_t* cr) {
    constexpr Box kWell{-50, -93, 228, 186};
    constexpr double kStockEnd = 104;
    RoundedBox(cr, kWell, 4);
    Fill(cr, kLacquer.Darker(0.5));
    constexpr double kCardEdge = 2.2;
    constexpr int kCutCard = 50;
    // About (104 + 50) / 2.2 = 70 card edges, up to where the weight begins. The red one, i = 50,
    // stands at x = -50 + 110 = 60.
    for (int i = 0; kWell.x + i * kCardEdge < kStockEnd; ++i) {
        cairo_rectangle(cr, kWell.x + i * kCardEdge, -90 + 1.5 * Hash(i, 0), kCardEdge - 0.5, 178.5);
        // Uneven tops and tints keep the edges from merging into a flat stripe.
        Fill(cr, i == kCutCard ? Rgb(0xd8262c) : Rgb(0xefe8d8).Darker(0.22 * Hash(i, 1)));
    }
    RoundedBox(cr, {kStockEnd, -88, 48, 176}, 4);
    SetLinear(cr, {kStockEnd, 0}, {kStockEnd + 48, 0}, {{0, kLacquer.Lighter(0.25)}, {1, kLacquer}});
    cairo_fill(cr);
    RoundedBox(cr, {kStockEnd + 26, -70, 16, 140}, 3);
    SetLinear(cr, {kStockEnd + 26, 0}, {kStockEnd + 42, 0},
              {{0, kBrass.Darker(0.5)}, {0.35, kBrass.Lighter(0.5)}, {1, kBrass.Darker(0.6)}});
    cairo_fill(cr);
    // A lid of smoked glass.
    RoundedBox(cr, kWell, 4);
    // Drawn over the cards and the weight, so they show through it, darkest along its upper and
    // lower rims.
    SetLinear(cr, {0, kWell.y}, {0, kWell.y + kWell.height},
              {{0, kBlack.Faded(0.8)},
               {0.12, kBlack.Faded(0.25)},
               {0.85, kBlack.Faded(0.32)},
               {1, kBlack.Faded(0.8)}});
    cairo_fill(cr);
    // Two parallel glints, both shifted 60 to the left from top to bottom. They gather in one path
    // for the fill below.
    Polygon(cr, {{10, -93}, {62, -93}, {2, 93}, {-50, 93}});
    Polygon(cr, {{72, -93}, {84, -93}, {24, 93}, {12, 93}});
    Fill(cr, kWhite.Faded(0.08));
}

void PaintNextCard(cairo_t* cr, const std::string& back) {
    // A negative inset grows the box, here to 134 x 192, and the back is painted into that by its
    // catalogue name.
    DrawPicture(cr, back, kNextCard.Inset(-4));
    RoundedBox(cr, kNextCard, 7);
    SetLinear(cr, {kNextCard.x, 0}, {kNextCard.x + kNextCard.width, 0},
              {{0, kBlack.Faded(0.08)}, {1, kBlack.Faded(0.45)}});
    cairo_fill(cr);
}

/// The sloping plate that holds the next card, with a notch for the dealer's finger.
void PaintFacePlate(cairo_t* cr) {
    // The left side runs in at y = -44 and back out at 44, with a round end that reaches x = -80;
    // the next card shows through this notch.
    constexpr const char* kPlate =
        "M-42-99H-146Q-152-99-152-93V-58Q-152-44-138-44H-122C-66-44-66 44-122 44H-138Q-152 44-152 58V93"
        "Q-152 99-146 99H-42Z";
    Blurred(cr, 5, [&](cairo_t* pen) {
        const Saved lower(pen, {-3, 1});
        Path(pen, kPlate);
        Fill(pen, kBlack.Faded(0.7));
    });
    Path(cr, kPlate);
    SetLinear(cr, {-152, 0}, {-42, 0},
              {{0, kLacquer}, {0.7, kLacquer.Lighter(0.1)}, {0.88, kLacquer.Lighter(0.26)}, {1, kLacquer}});
    // Keeps the outline for the brass rim, which is stroked with a gradient of its own.
    cairo_fill_preserve(cr);
    SetLinear(
        cr, {-150, -99}, {-60, 99},
        {{0, kBrass.Lighter(0.4)}, {0.45, kBrass.Darker(0.3)}, {0.7, kBrass}, {1, kBrass.Darker(0.35)}});
    Stroke(cr, 2.2);
    for (const double side : {-1, 1}) {
        Screw(cr, {-141, side * 88});
        Screw(cr, {-53, side * 88});
        // Lives for one pass of the loop, so the second emblem is not turned and shifted on top of
        // the first.
        const Saved emblem(cr, {-100, side * 70}, 90);
        SuitMark(cr, Suit::kSpades, {}, 20);
        Fill(cr, kBrass.Faded(0.85));
    }
}

void PaintShoe(cairo_t* cr, const std::string& back) {
    Board(cr, kShoeBody, 14);
    // The stock, then the card, then the plate: the plate has to cover the near edges of both.
    PaintStock(cr);
    PaintNextCard(cr, back);
    PaintFacePlate(cr);
}

/// A row of chips that stand on edge in one groove of the tray.
void PaintChipRoll(cairo_t* cr, Box groove, Ink clay, int count) {
    constexpr double kThickness = 7;
    const Saved saved(cr);
    RoundedBox(cr, groove, 4);
    // Spots may begin left of the groove or run past its right side; the clip trims them.
    cairo_clip(cr);
    Flood(cr, kLacquer.Lighter(0.08));
    for (int i = 0; i < count; ++i) {
        // Chips pile up from the groove's lower end. The fullest roll takes 29 * 7 = 203 of the
        // 212 pixels there are, so 30 chips are the most that fit.
        const double top = groove.y + groove.height - (i + 1) * kThickness;
        cairo_rectangle(cr, groove.x, top, groove.width, kThickness - 0.8);
        Fill(cr, clay);
        // Spots lie half a groove apart, and the row is shifted left by a part of that step which
        // differs from chip to chip. Three spots are enough to reach across whatever the shift.
        const double firstSpot = groove.x - groove.width / 2 * Hash(i, count);
        for (int spot = 0; spot < 3; ++spot) {
            cairo_rectangle(cr, firstSpot + spot * groove.width / 2, top, groove.width / 6, kThickness - 0.8);
        }
        Fill(cr, Rgb(0xf4eedd));
    }
    SetLinear(cr, {groove.x, 0}, {groove.x + groove.width, 0},
              {{0, kBlack.Faded(0.8)},
               {0.2, kBlack.Faded(0.22)},
               {0.42, kWhite.Faded(0.08)},
               {0.75, kBlack.Faded(0.28)},
               {1, kBlack.Faded(0.85)}});
    // Shades the whole clipped groove, chips and empty end alike, so that the roll looks round.
    cairo_paint(cr);
}

void PaintTray(cairo_t* cr) {
    struct Roll {
        Ink clay;
        int count;
    };
    constexpr Roll kRolls[] = {{Rgb(0x7434b0), 21},
                               {Rgb(0x2c2d33), 27},
                               {Rgb(0x1c9a48), 24},
                               {Rgb(0x1c5fc4), 29},
                               {Rgb(0xc8202b), 26}};
    constexpr Box kTray{-178, -122, 356, 244};
    constexpr double kPitch = 65;
    Board(cr, kTray, 14);
    RoundedBox(cr, kTray.Inset(12), 6);
    Fill(cr, kLacquer.Darker(0.5));
    // Five grooves of 62 at a pitch of 65 take 4 * 65 + 62 = 322, which leaves 17 at either side
    // of the tray's 356. Another roll needs a wider tray.
    Box groove{kTray.x + 17, kTray.y + 16, kPitch - 3, kTray.height - 32};
    for (const auto& [clay, count] : kRolls) {
        PaintChipRoll(cr, groove, clay, count);
        groove.x += kPitch;
    }
}

// The chair faces up. It is all grey, because each theme tints it.

constexpr Ink kHide = Rgb(0xa6a6a6);

void PaintSeat(cairo_t* cr) {
    constexpr Box kSeat{-104, -112, 208, 204};
    const Saved saved(cr);
    RoundedBox(cr, kSeat, 70);
    // The pillows run beyond the seat, and this cuts them to its rounded shape.
    cairo_clip(cr);
    SetRadial(cr, {0, -24}, 135,
              {{0, kHide.Lighter(0.15)}, {0.6, kHide.Darker(0.15)}, {1, kHide.Darker(0.65)}});
    cairo_paint(cr);
    // Buttons on a diagonal grid pull the leather into pillows.
    constexpr double kPillow = 46;
    const Saved diagonal(cr, {0, -10}, 45);
    // Six by six pillows reach 3 * 46 = 138 each way from the grid's middle, enough to cover the
    // seat once it is turned.
    for (int row = -3; row < 3; ++row) {
        for (int column = -3; column < 3; ++column) {
            const Box pillow{column * kPillow, row * kPillow, kPillow, kPillow};
            cairo_rectangle(cr, pillow.x, pillow.y, kPillow, kPillow);
            // The radius, 34, is just over half a pillow's diagonal, 32.5, so the shade is deepest
            // in the corners.
            SetRadial(cr, {pillow.Center().x - 2, pillow.Center().y - 2}, kPillow * 0.74,
                      {{0, kWhite.Faded(0.16)}, {0.5, kBlack.Faded(0.04)}, {1, kBlack.Faded(0.5)}});
            cairo_fill_preserve(cr);
            Stroke(cr, kBlack.Faded(0.2), 1);
            // Each pillow draws only the button at its first corner. The other three pillows that
            // meet there are already painted, so none of them covers it; another order of the
            // loops' counting would cut buttons off.
            Circle(cr, {pillow.x, pillow.y}, 4);
            Fill(cr, kHide.Darker(0.3));
        }
    }
}

void PaintBackrest(cairo_t* cr) {
    constexpr double kRadius = 108;
    constexpr double kWidth = 44;
    constexpr double kSweep = 88;
    // An arc from 92 to 268 degrees, round the bottom, since the chair faces up.
    const auto back = [](cairo_t* pen, double radius) {
        ArcBetween(pen, radius, 180 - kSweep, 180 + kSweep);
    };
    Blurred(cr, 9, [&](cairo_t* pen) {
        back(pen, kRadius);
        Stroke(pen, kBlack.Faded(0.8), kWidth + 10);
    });
    // Ever narrower and lighter strokes make it round.
    constexpr int kLayers = 16;
    for (int i = 0; i < kLayers; ++i) {
        const double height = static_cast<double>(i) / kLayers;
        // The radius shrinks as the strokes do, which moves the bright ridge inwards: the last
        // layer is 5.3 wide at radius 105.2.
        back(cr, kRadius - 3 * height);
        Stroke(cr, kHide.Darker(0.72).Mixed(kHide.Lighter(0.2), height), kWidth * (1 - height * height));
    }
    Radially(cr, 60, 0, [&](int i) {
        // Places are 6 degrees apart, and 16 to 44 stand for 96 to 264 degrees, which keeps the
        // studs within the arc of the backrest.
        if (i >= 16 && i <= 44) Circle(cr, {0, -kRadius - 15}, 2);
    });
    Fill(cr, kWhite);
}

void PaintChair(cairo_t* cr) {
    Blurred(cr, 12, [](cairo_t* pen) { Disc(pen, 128, kBlack.Faded(0.7)); });
    PaintSeat(cr);
    PaintBackrest(cr);
}

}  // namespace

void AddFurniture(Catalogue& catalogue) {
    constexpr std::string_view kBackPrefix = "cardBack";
    // Goes over a copy, because AddCentered adds names to the catalogue during the loop. A back
    // called "cardBack" plus some ending gives "Scenery/shoe" plus the same ending.
    for (const std::string& name : std::vector(catalogue.Names())) {
        if (!name.starts_with(kBackPrefix)) continue;
        // Takes the name by value: the copied list is gone after the loop, long before a shoe may
        // be painted.
        AddCentered(catalogue, "Scenery/shoe" + name.substr(kBackPrefix.size()), {424, 260},
                    [name](cairo_t* cr) { PaintShoe(cr, name); });
    }
    AddCentered(catalogue, "Scenery/tray", {392, 284}, PaintTray);
    AddCentered(catalogue, "Scenery/chair", {308, 308}, PaintChair);
}

}  // namespace art
