// The hub's great chip. It turns, so it is painted in even light; its shadow and gloss are a picture of
// their own that stands still above it.

#include "art/menu/families.h"
#include "art/menu/fittings.h"
#include "art/suits.h"

namespace art::menu {
namespace {

constexpr double kChipSide = 264;
// Half of this is 186 against the chip's radius of 131, which leaves 55 all round for shadow and
// flares.
constexpr double kOverlaySide = 372;
constexpr double kHaloSide = 360;
constexpr double kRadius = 131;
constexpr double kBandRadius = 96;
constexpr double kInlayRadius = 72;

/// The game lays its flashing dots over six places on the rim; the bulbs sit there.
constexpr int kLights = 6;
constexpr double kLightRadius = 118;

// The six lights stand at 30, 90, 150, 210, 270 and 330 degrees. The rim's spots, the bulbs and
// the overlay's flares all take their angle from here, so they stay together.
constexpr double LightDegrees(int light) {
    return 30 + 360.0 * light / kLights;
}

/// A gold ring that looks the same however it is turned.
void GoldRing(cairo_t* cr, double radius, double width) {
    // Three strokes of flat colour, each narrower than the last, so the shine has no side that
    // would travel as the chip turns. The dark one shows 0.8 beyond either edge.
    Ring(cr, radius, kGoldLeaf[0].Faded(0.8), width + 1.6);
    Ring(cr, radius, kGoldLeaf[2], width);
    Ring(cr, radius, kGoldLeaf[3], width / 2);
}

void PaintRim(cairo_t* cr) {
    constexpr Suit kSigns[] = {Suit::kSpades, Suit::kHearts,   Suit::kClubs,
                               Suit::kSpades, Suit::kDiamonds, Suit::kClubs};
    Circle(cr, {}, kRadius - 1);
    SetRadial(cr, {}, kRadius,
              {{0.72, kRuby.Darker(0.4)}, {0.8, kRuby}, {0.92, kRuby}, {1, kRuby.Darker(0.35)}});
    cairo_fill(cr);
    for (int light = 0; light < kLights; ++light) {
        const Saved spot(cr, {}, LightDegrees(light));
        // This piece points straight up until the turn above brings it to its light. The narrower
        // ones on top leave 0.8 degrees of gold and then 7 of ivory on both sides of a dark middle
        // of 12.8.
        RingPiece(cr, kBandRadius, kRadius - 1, 28.4);
        Fill(cr, kGoldLeaf[3]);
        RingPiece(cr, kBandRadius, kRadius - 1, 26.8);
        Fill(cr, kIvory);
        RingPiece(cr, kBandRadius, kRadius - 1, 12.8);
        Fill(cr, kEbony.Darker(0.5));
        // A further 30 degrees sets the sign midway to the next light: the first comes to 60
        // degrees, the last to the top, and hearts at 120 face diamonds at 300.
        const Saved between(cr, {}, 180.0 / kLights);
        SuitMark(cr, kSigns[light], {0, -113}, 19);
        Relief(cr, 1.3);
    }
    GoldRing(cr, kRadius - 2, 3.4);
}

/// Stars and beads between the two inner rings.
void PaintBand(cairo_t* cr) {
    constexpr int kBeads = 36;
    Disc(cr, kBandRadius, kRuby.Darker(0.62));
    for (int bead = 0; bead < kBeads; ++bead) {
        const Point place = Around({}, (kBandRadius + kInlayRadius) / 2, 360.0 * bead / kBeads);
        // Every third place gets a star, which makes 12 stars and 24 beads. They all stay in the
        // path until the one Fill after the loop, as leaving `turned` restores the state but not
        // the path.
        if (bead % 3 == 0) {
            const Saved turned(cr, place, 360.0 * bead / kBeads);
            Star(cr, {}, 5, 7, 2.9);
        } else {
            Circle(cr, place, 1.9);
        }
    }
    Fill(cr, kGoldLeaf[3].Lighter(0.15));
    GoldRing(cr, kBandRadius, 4.5);
}

/// Dark enough to carry the bonus in white, with the rosette of a banknote.
void PaintInlay(cairo_t* cr) {
    constexpr int kLoops = 24;
    Circle(cr, {}, kInlayRadius);
    SetRadial(cr, {}, kInlayRadius, {{0, kEbony.Lighter(0.04)}, {1, kEbony.Darker(0.8)}});
    cairo_fill(cr);
    for (int loop = 0; loop < kLoops; ++loop) {
        // Centres 28 out and a radius of 39 keep the loops between 11 and 67 from the middle, so
        // the centre stays open and the ring at 72 is not crossed.
        Circle(cr, Around({}, 28, 360.0 * loop / kLoops), 39);
        Stroke(cr, kLamplight.Faded(0.17), 0.6);
    }
    GoldRing(cr, kInlayRadius, 5.5);
}

void PaintChip(cairo_t* cr) {
    const Saved saved(cr, {kChipSide / 2, kChipSide / 2});
    PaintRim(cr);
    PaintBand(cr);
    PaintInlay(cr);
    for (int light = 0; light < kLights; ++light) Bulb(cr, Around({}, kLightRadius, LightDegrees(light)), 5);
}

void PaintShadowAndGloss(cairo_t* cr) {
    constexpr double kThickness = 7;
    const Saved saved(cr, {kOverlaySide / 2, kOverlaySide / 2});
    SoftShadow(cr, 18, 20, [](cairo_t* pen) { Circle(pen, {}, kRadius + 5); });
    // The chip's edge: sunk by 7, this disc shows below the face as a crescent once the next fill
    // has replaced the rest.
    Circle(cr, {0, kThickness}, kRadius - 0.5);
    SetLinear(cr, {-kRadius, 0}, {kRadius, 0},
              {{0, kGoldLeaf[0]}, {0.35, kGoldLeaf[2]}, {0.55, kGoldLeaf[1]}, {1, kGoldLeaf[0]}});
    cairo_fill(cr);

    // SOURCE replaces what is there instead of covering it, so shadow and gold vanish inside the
    // face and the chip beneath shows through the thin gloss. OVER has to return before the
    // highlights, or they would wipe out the gloss under them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    Circle(cr, {}, kRadius - 1);
    SetLinear(
        cr, {-50, -kRadius}, {50, kRadius},
        {{0, kWhite.Faded(0.2)}, {0.4, kWhite.Faded(0)}, {0.5, kBlack.Faded(0)}, {1, kBlack.Faded(0.34)}});
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

    Path(cr, "M-68 8C-72-42-36-68 0-68C32-68 56-48 64-24C20-34-34-22-68 8Z");
    SetLinear(cr, {-20, -68}, {0, 0}, {{0, kWhite.Faded(0.2)}, {1, kWhite.Faded(0.02)}});
    cairo_fill(cr);
    // The same radii as the gold rings on the chip, so this shine stands still while those rings
    // turn beneath it.
    for (const double radius : {kInlayRadius, kBandRadius, kRadius - 2}) Circle(cr, {}, radius);
    Wire(cr, 4.2);
    Sparkle(cr, Around({}, kBandRadius, -38), 15);
}

void Flare(cairo_t* cr, Point center, double radius, double strength) {
    Halo(cr, center, radius, kWhite.Faded(strength));
    Halo(cr, center, radius * 0.45, kWhite.Faded(strength));
    Star(cr, center, 4, radius * 0.85, radius * 0.06);
    Fill(cr, kWhite.Faded(strength * 0.8));
}

void PaintAllLights(cairo_t* cr) {
    const Saved saved(cr, {kOverlaySide / 2, kOverlaySide / 2});
    for (int light = 0; light < kLights; ++light)
        Flare(cr, Around({}, kLightRadius, LightDegrees(light)), 36, 1);
}

/// A comet half way round the rim; the game whirls it anticlockwise.
void PaintChasingLight(cairo_t* cr) {
    constexpr int kSteps = 45;
    const Saved saved(cr, {kOverlaySide / 2, kOverlaySide / 2});
    Blurred(cr, 12, [](cairo_t* pen) {
        for (int step = 0; step < kSteps; ++step) {
            // `left` falls from 1 to 1/45, so the dots shrink from 9 to about 3.1 and fade from
            // 0.6 to about 0.013. Each has its own strength and therefore its own Fill; the blur
            // then runs them together.
            const double left = 1 - static_cast<double>(step) / kSteps;
            Circle(pen, Around({}, kRadius - 3, 180.0 * step / kSteps), 3 + 6 * left);
            Fill(pen, kWhite.Faded(0.6 * left));
        }
    });
    Flare(cr, Around({}, kRadius - 3, 0), 34, 1);
}

void PaintSpeedHalo(cairo_t* cr) {
    constexpr double kReach = kHaloSide / 2;
    // The brightest stop falls on the chip's edge, at 131/180 or about 0.73. The stops are listed
    // in rising order, so this ratio has to stay between 0.68 and 0.8 if either size changes.
    SetRadial(cr, {kReach, kReach}, kReach,
              {{0.5, kWhite.Faded(0)},
               {0.68, kWhite.Faded(0.3)},
               {kRadius / kReach, kWhite.Faded(0.95)},
               {0.8, kWhite.Faded(0.45)},
               {0.9, kWhite.Faded(0.12)},
               {1, kWhite.Faded(0)}});
    cairo_paint(cr);
}

/// Left of its picture's middle, which the game puts right of the chip's.
void PaintTriangle(cairo_t* cr) {
    const auto outline = [](cairo_t* pen) {
        Path(pen, "M-34-30Q-34-40-25-35L28-5Q36 0 28 5L-25 35Q-34 40-34 30Z");
    };
    SoftShadow(cr, 4, 5, outline);
    outline(cr);
    Emboss(cr, 5, {Rgb(0x6b6254), Rgb(0xb3aa98), Rgb(0xe9e2d2), Rgb(0xfbf7ec), kWhite, kWhite});
}

}  // namespace

void AddPlayChip(Catalogue& catalogue) {
    constexpr Size kOverlay{kOverlaySide, kOverlaySide};
    AddButton(catalogue, "Menu/play", {kChipSide, kChipSide}, PaintChip, 1);
    catalogue.Add("Menu/playShadow", kOverlay, PaintShadowAndGloss);
    // The side is twice the flare's radius, so the halo fades out just at the picture's edge.
    catalogue.Add("Menu/playGlow", {72, 72}, [](cairo_t* cr) { Flare(cr, {36, 36}, 36, 1); });
    catalogue.Add("Menu/playGlowCircle", kOverlay, PaintAllLights);
    catalogue.Add("Menu/playGlowCircleHalf", kOverlay, PaintChasingLight);
    catalogue.Add("Menu/glow", {kHaloSide, kHaloSide}, PaintSpeedHalo);
    AddSquare(catalogue, "Menu/trianglePlay", 108, PaintTriangle);
}

}  // namespace art::menu
