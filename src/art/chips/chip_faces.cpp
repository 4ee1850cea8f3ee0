/*
 * Paints chip faces in six styles from a chip's two colours and its label. A face starts with a
 * disc a little larger than the chip, adds a pattern round the edge, covers the middle, and prints
 * the value last so that nothing lies over it. Edge patterns are drawn at the top and repeated by
 * turning. Cutting the face to the chip's round edge is left to the caller.
 */
#include "art/chips/chip_faces.h"

#include <algorithm>
#include <cstring>

#include "art/lettering.h"
#include "art/motifs.h"
#include "art/suits.h"

namespace art {
namespace {

// Painting one unit past the chip keeps bare ground out of the blended pixels where it is later
// cut.
constexpr double kPastEdge = kChipRadius + 1;

bool IsPale(Ink ink) {
    return ink.Brightness() > 0.8;
}

/// The chip's colour, dark enough to be read on a pale inlay.
Ink DeepInk(const Denomination& chip) {
    const Ink ink = IsPale(chip.body) ? chip.accent : chip.body;
    // The brighter the ink, the more it is darkened: a brightness of 0.5 gives an amount of 0.6,
    // and anything up to 0.2 gives 0.
    return ink.Darker(std::max(0.0, 1 - 0.2 / ink.Brightness()));
}

/// The chip's colour, bright enough to shine on black.
Ink BrightInk(const Denomination& chip) {
    const Ink ink = chip.body.Brightness() < 0.2 ? chip.accent : chip.body;
    // Dividing by the strongest channel brings it to 1 and keeps the hue: 0.2, 0.4, 0.8 becomes
    // 0.25, 0.5, 1. The chosen ink must not be pure black, whose peak is 0.
    const double peak = std::max({ink.r, ink.g, ink.b});
    return Ink{ink.r / peak, ink.g / peak, ink.b / peak}.Lighter(0.15);
}

/// A disc set a little below the chip's surface.
void Inlay(cairo_t* cr, double radius, Ink ink) {
    Circle(cr, {}, radius);
    SetRadial(cr, {0, 2}, radius + 2, {{0, ink.Lighter(0.06)}, {0.82, ink}, {1, ink.Darker(0.25)}});
    cairo_fill(cr);
}

/// Adds the value to the path, as large as fits an inlay of `radius`.
void Value(cairo_t* cr, const Denomination& chip, const char* font, double radius) {
    // Indexed by the length of the label, which may be at most four characters. For a radius of
    // 30, "1B" gets a size of 33.6 and "100M" 25.2; an empty label gets 0.
    constexpr double kSizeByLength[] = {0, 1.42, 1.12, 0.96, 0.84};
    const double size = radius * kSizeByLength[std::strlen(chip.label)];
    Text(cr, chip.label, {}, {.font = font, .size = size, .maxWidth = radius * 1.66, .features = "lnum"});
}

// Covers the whole clip with speckle, so its place among the calls decides which layers look
// grainy.
void Clay(cairo_t* cr, double roughness) {
    SetSpeckle(cr);
    cairo_paint_with_alpha(cr, roughness);
}

}  // namespace

void PaintClassicFace(cairo_t* cr, const Denomination& chip) {
    const Ink spot = IsPale(chip.body) ? chip.accent : kIvory;
    Disc(cr, kPastEdge, chip.body);
    Radially(cr, 6, 0, [&](int) { cairo_rectangle(cr, -8, -kPastEdge, 16, 12.5); });
    Radially(cr, 6, 30, [&](int i) { SuitMark(cr, SuitInTurn(i), {0, -43}, 8); });
    Radially(cr, 12, 0, [&](int) { RingPiece(cr, 33.2, 35.2, 17); });
    Fill(cr, spot);
    Clay(cr, 0.5);
    Inlay(cr, 30, kIvory);
    MetalRing(cr, 30, kBrass, 1.6);
    Value(cr, chip, "Roboto Condensed Bold", 29);
    Fill(cr, DeepInk(chip));
}

void PaintOnyxFace(cairo_t* cr, const Denomination& chip) {
    constexpr Ink kStone = Rgb(0x1d1e22);
    Disc(cr, kPastEdge, kStone);
    Radially(cr, 60, 0, [&](int) { cairo_rectangle(cr, -0.5, -48, 1, 8); });
    Fill(cr, kWhite.Faded(0.13));
    Radially(cr, 4, 45, [&](int) {
        RingPiece(cr, 38, kPastEdge, 30);
        // The gradient is set inside the turned repeat, so the shine turns with the insert and
        // runs across it.
        SetLinear(cr, {-12, 0}, {12, 0}, {{0, kSteel.Darker(0.3)}, {0.5, kWhite}, {1, kSteel.Darker(0.3)}});
        cairo_fill(cr);
        RingPiece(cr, 38, kPastEdge, 7);
        Fill(cr, kStone);
    });
    Radially(cr, 4, 0, [&](int) { SuitMark(cr, Suit::kDiamonds, {0, -43.5}, 10); });
    Fill(cr, BrightInk(chip));
    Circle(cr, {}, 36);
    SetLinear(cr, {0, -36}, {0, 36}, {{0, kStone.Lighter(0.12)}, {0.5, kStone}, {1, kStone.Darker(0.6)}});
    cairo_fill(cr);
    MetalRing(cr, 36.5, kSteel, 2);
    Ring(cr, 33, BrightInk(chip).Faded(0.8), 1);
    Value(cr, chip, "Roboto Medium", 30);
    Fill(cr, kWhite);
}

void PaintLegacyFace(cairo_t* cr, const Denomination& chip) {
    constexpr Ink kAge = Rgb(0x8f7a58);
    constexpr Ink kPaper = Rgb(0xf0e2bd);
    const Ink clay = chip.body.Mixed(kAge, 0.3);
    Disc(cr, kPastEdge, clay);
    Radially(cr, 3, 0, [&](int) {
        RingPiece(cr, 37, kPastEdge, 39);
        Fill(cr, IsPale(chip.body) ? Rgb(0x7d2b22) : kPaper);
        RingPiece(cr, 37, kPastEdge, 13);
        Fill(cr, chip.accent.Mixed(kAge, 0.3));
    });
    // Suits pressed into the clay between the inserts: a lit lower lip, then the hollow.
    for (const auto& [lift, ink] : {std::pair{0.7, clay.Lighter(0.3)}, std::pair{0.0, clay.Darker(0.45)}}) {
        const Saved shifted(cr, {0, lift});
        Radially(cr, 18, 0, [&](int i) {
            // Marks stand 20 degrees apart, and the inserts, 39 degrees wide, are centred on every
            // sixth place. Skipping the places next to them as well leaves three suits in each
            // gap, at 40, 60 and 80 degrees from the insert before.
            if (i % 6 >= 2 && i % 6 <= 4) SuitMark(cr, SuitInTurn(i), {0, -43}, 8.5);
        });
        Fill(cr, ink);
    }
    Ring(cr, 37, clay.Darker(0.45), 1.2);
    WavyCircle(cr, 32, 1.4, 20);
    SetRadial(cr, {}, 33, {{0.5, kPaper.Lighter(0.3)}, {1, kPaper.Mixed(kAge, 0.3)}});
    cairo_fill(cr);
    Ring(cr, 28, DeepInk(chip).Faded(0.7), 0.7);
    Clay(cr, 0.8);
    Value(cr, chip, "Vollkorn Ultra-Bold", 28);
    Fill(cr, DeepInk(chip).Mixed(Rgb(0x2a1a0c), 0.45));
}

void PaintTimberFace(cairo_t* cr, const Denomination& chip) {
    constexpr Ink kMaple = Rgb(0xeccb92);
    constexpr Ink kBurn = Rgb(0x35190a);
    // Large enough to cover the chip at any turn, as its shorter half, 56, exceeds the painted
    // radius of 51.
    constexpr Box kBoard{-56, -58, 112, 116};
    // The grain is seeded from the red of the body, so a chip keeps its seed from one painting to
    // the next, and chips with the same red share one.
    const int seed = static_cast<int>(chip.body.r * 255);
    Disc(cr, kPastEdge, chip.body.Mixed(Rgb(0x8a5226), 0.48));
    Radially(cr, 8, 22.5, [&](int) {
        Polygon(cr, {{-8, -kPastEdge}, {8, -kPastEdge}, {0, -36}});
        FillAndStroke(cr, kMaple, kBurn.Faded(0.7), 0.6);
    });
    {
        const Saved turned(cr, {}, -25);
        StraightGrain(cr, kBoard, kBurn.Faded(0.42), 2.2, seed);
    }
    {
        const Saved inlaid(cr, {}, 60);
        Inlay(cr, 32, kMaple);
        Circle(cr, {}, 32);
        cairo_clip(cr);
        StraightGrain(cr, kBoard, Rgb(0x9a6228, 0.4), 2.6, seed + 1);
    }
    MetalRing(cr, 32.5, kBrass, 2);
    Radially(cr, 8, 0, [&](int) {
        const Saved pin(cr, {0, -41.5});
        MetalRing(cr, 1, kBrass, 2);
    });
    Value(cr, chip, "Vollkorn Heavy", 29);
    SetInk(cr, Rgb(0x8a4a16, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Keeps the text in the path, so the same letters can be filled over their scorched edge.
    cairo_stroke_preserve(cr);
    Fill(cr, kBurn);
}

void PaintNightFace(cairo_t* cr, const Denomination& chip) {
    constexpr Ink kSky = Rgb(0x0a0d1c);
    const Ink neon = BrightInk(chip);
    Disc(cr, kPastEdge, kSky.Mixed(neon, 0.07));
    // Takes the context as a parameter because `Blurred` hands its own to the callback.
    const auto tubes = [](cairo_t* pen) {
        Radially(pen, 5, 0, [&](int) { ArcBetween(pen, 43, -19, 19); });
        Circle(pen, {}, 33.5);
    };
    Blurred(cr, 3.5, [&](cairo_t* pen) {
        tubes(pen);
        Stroke(pen, neon, 5);
    });
    Radially(cr, 5, 0, [&](int) { ArcBetween(cr, 43, -19, 19); });
    Stroke(cr, neon, 4.6);
    tubes(cr);
    Stroke(cr, neon.Lighter(0.65), 1.5);
    Radially(cr, 5, 36, [&](int) { Star(cr, {0, -43}, 4, 5, 1.4); });
    Fill(cr, kWhite);
    // Covers the glow that spread inwards, and leaves the ring at 33.5 free.
    Circle(cr, {}, 31.5);
    SetRadial(cr, {}, 32, {{0, kSky}, {0.75, kSky}, {1, kSky.Mixed(neon, 0.35)}});
    cairo_fill(cr);
    Value(cr, chip, "Roboto Bold", 29);
    Fill(cr, neon.Lighter(0.6));
}

void PaintStandardFace(cairo_t* cr, const Denomination& chip) {
    // The print turns dark above 0.62, but the edge spots change above 0.8, so a body between the
    // two gets dark print with white spots.
    const bool light = chip.body.Brightness() > 0.62;
    const Ink print = light ? Rgb(0x20242e) : kWhite;
    Disc(cr, kPastEdge, chip.body);
    Radially(cr, 8, 0, [&](int) { BothSides(cr, [&] { RoundedBox(cr, {1.3, -55, 5.2, 16}, 1.5); }); });
    Fill(cr, IsPale(chip.body) ? chip.accent : kWhite);
    Radially(cr, 8, 22.5, [&](int) { Circle(cr, {0, -43.5}, 2.2); });
    Fill(cr, chip.accent);
    Inlay(cr, 35.5, chip.body.Darker(light ? 0.04 : 0.18));
    Ring(cr, 35.5, IsPale(chip.body) ? chip.accent : kWhite, 1.8);
    Radially(cr, 40, 0, [&](int) { Circle(cr, {0, -31.5}, 0.7); });
    Fill(cr, print.Faded(0.6));
    Value(cr, chip, "Roboto Heavy", 30);
    Fill(cr, print);
}

}  // namespace art
