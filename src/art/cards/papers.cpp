/*
 * Paints each stock from back to front: a gradient or flood over the sheet, then any clouds, grain
 * or spots, and then the borders. Most ornaments are drawn for one half of the card and repeated
 * by `BothWaysUp`, so that they look alike when the card is turned. Irregular details come from
 * `Hash` and `Noise` with a seed, for faces that of the card. Translucent shapes of one ink are
 * often gathered into a single path, because separate fills would darken where they overlap.
 */
#include "art/cards/papers.h"

#include <cmath>

#include "art/cards/ornament.h"

namespace art::cards {
namespace {

/// From beside one index, round the free corner, to just above the other.
constexpr std::string_view kOpenFrame = "M-40-88H54Q59-88 59-83V37";

void Ground(cairo_t* cr, Ink top, Ink foot) {
    SetLinear(cr, {0, kSheet.y}, {0, -kSheet.y}, {{0, top}, {1, foot}});
    cairo_paint(cr);
}

void OpenFrame(cairo_t* cr, Ink ink, double width) {
    BothWaysUp(cr, [&] { Path(cr, kOpenFrame); });
    Stroke(cr, ink, width);
}

/// Darkens the card towards its edge.
void Toast(cairo_t* cr, Ink ink) {
    // Only the inner half of a stroke falls on the card, so the outermost 1.5 pixels get three
    // coats, those up to 4 two, and those up to 8 one.
    for (const double width : {16, 8, 3}) Border(cr, 0, ink, width);
}

Point Scattered(int index, int seed) {
    return {kSheet.x + Hash(index, 1, seed) * kSheet.width, kSheet.y + Hash(index, 2, seed) * kSheet.height};
}

/// Clouds of `ink`, about `size` pixels across.
void Mottle(cairo_t* cr, Ink ink, double size, int seed) {
    constexpr int kCell = 3;
    // Cairo pads the rows of this format to four bytes. 48 needs no padding, so `row * kColumns`
    // finds the pixel; a width that four does not divide would need the stride. At 3 pixels a
    // cell, the grid covers 144 by 198.
    constexpr int kColumns = 48;
    constexpr int kRows = 66;
    const Surface clouds(cairo_image_surface_create(CAIRO_FORMAT_A8, kColumns, kRows));
    unsigned char* cover = cairo_image_surface_get_data(clouds.get());
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Point at{column * kCell / size, row * kCell / size};
            // At size 30, a unit of noise spans ten cells, or 30 pixels; the second layer is three
            // times finer. The weights add up to 1, so noise between 0 and 1 gives a depth that
            // fits the byte below.
            const double depth = 0.65 * Noise(at.x, at.y, seed) + 0.35 * Noise(at.x * 3, at.y * 3, seed);
            // Squaring thins the faint parts: a depth of 0.5 covers 63 of 255, not 127.
            cover[row * kColumns + column] = static_cast<unsigned char>(255 * depth * depth);
        }
    }
    // Cairo must be told of pixels written directly, or it may use a stale copy.
    cairo_surface_mark_dirty(clouds.get());
    const Saved saved(cr, {-kColumns * kCell / 2.0, -kRows * kCell / 2.0}, 0, kCell);
    SetInk(cr, ink);
    cairo_mask_surface(cr, clouds.get(), 0, 0);
}

void GrainLine(cairo_t* cr, int line, int seed) {
    const double x = -75 + line * 4.2 + Hash(line, 3, seed) * 3;
    // The index is 0 for every line, so that they all bend round the same knot.
    const Point knot = Scattered(0, seed);
    for (int y = -96; y <= 96; y += 12) {
        const double aside = x - knot.x;
        // Pushes the line away from the knot by less than 8, to whichever side it runs, and fades
        // with distance. The 3 keeps the division defined for a line straight through the knot.
        const double bulge =
            aside / (std::abs(aside) + 3) * 8 * std::exp(-std::hypot(aside / 26, (y - knot.y) / 30));
        // On an empty path the first call acts as a move, so the caller must stroke each line
        // before the next, or they would be joined.
        cairo_line_to(cr, x + bulge + 16 * (Noise(x / 60, y / 110.0, seed) - 0.5), y);
    }
}

void RegisterMark(cairo_t* cr, Point center) {
    const Saved saved(cr, center);
    Circle(cr, {}, 2.6);
    Rays(cr, 4, 0, 4.6);
    Stroke(cr, kKey, 0.5);
}

}  // namespace

void WhitePaper(cairo_t* cr, Card) {
    Ground(cr, Rgb(0xfffffd), Rgb(0xf3f0e8));
}

void BlackStock(cairo_t* cr) {
    Ground(cr, Rgb(0x191816), Rgb(0x080808));
}

void AgedStock(cairo_t* cr, int seed) {
    constexpr int kFoxingSpots = 26;
    Ground(cr, Rgb(0xf9f0d8), Rgb(0xf2e4c0));
    Mottle(cr, Rgb(0xb0803a, 0.28), 30, seed);
    // The fourth power keeps most spots small: a hash of 0.5 gives a radius of 0.39, and one near
    // 1 gives 1.7.
    for (int i = 0; i < kFoxingSpots; ++i)
        Circle(cr, Scattered(i, seed), 0.3 + std::pow(Hash(i, 3, seed), 4) * 1.4);
    Fill(cr, Rgb(0x8a5420, 0.2));
    Toast(cr, Rgb(0x8f5c1e, 0.1));
}

void WoodStock(cairo_t* cr, int seed) {
    constexpr int kGrainLines = 36;
    Ground(cr, Rgb(0xecc994), Rgb(0xdfb377));
    for (int line = 0; line < kGrainLines; ++line) {
        const bool broad = line % 6 == 0;
        GrainLine(cr, line, seed);
        SetInk(cr, Rgb(0x96561c, broad ? 0.1 : 0.08 + 0.22 * Hash(line, 4, seed)));
        Stroke(cr, broad ? 6 : 0.7);
    }
    Toast(cr, Rgb(0x5a2a08, 0.11));
}

void NightSky(cairo_t* cr, int seed) {
    constexpr int kStars = 70;
    Ground(cr, Rgb(0x0a1030), Rgb(0x131c4a));
    Mottle(cr, Rgb(0x4658c4, 0.34), 44, seed);
    for (int i = 0; i < kStars; ++i)
        Circle(cr, Scattered(i, seed), 0.25 + std::pow(Hash(i, 3, seed), 3) * 0.55);
    Fill(cr, Rgb(0xdce6ff, 0.75));
}

void DuskSky(cairo_t* cr) {
    // The stops mirror each other about 0.5, so the sky looks the same upside down.
    SetLinear(cr, {0, kSheet.y}, {0, -kSheet.y},
              {{0, Rgb(0x1d0f36)},
               {0.3, Rgb(0x381a5c)},
               {0.5, Rgb(0x5b2672)},
               {0.7, Rgb(0x381a5c)},
               {1, Rgb(0x1d0f36)}});
    cairo_paint(cr);
}

void CasinoPaper(cairo_t* cr, Card card) {
    Ground(cr, kWhite, Rgb(0xf6f7f8));
    RoundedBox(cr, {-32.3, -64.5, 64.6, 129}, 2);
    FillAndStroke(cr, Rgb(0xfff6d2), card.IsRed() ? Rgb(0xd8101c) : Rgb(0x14306e), 0.9);
}

void OnyxPaper(cairo_t* cr, Card) {
    Ground(cr, Rgb(0x35373d), Rgb(0x1c1d21));
    Hatch(cr, 0, 3);
    Stroke(cr, kBlack.Faded(0.12), 1);
    Path(cr, "M-64-93H40L-64 40Z");
    Fill(cr, kWhite.Faded(0.035));
    RoundedBox(cr, kSheet, kCornerRadius);
    SetFoil(cr, kSheet, Rgb(0x9aa1ab));
    Stroke(cr, 2.8);
}

void LuxPaper(cairo_t* cr, Card) {
    BlackStock(cr);
    // Half the width, 0.6, equals the inset, so the line's outer side runs flush with the card's
    // edge.
    Border(cr, 0.6, kGoldLeaf.Darker(0.2), 1.2);
    BothWaysUp(cr, [&] { Path(cr, "M-40-88H47V-84H55V-76H59V37M51-88H59V-80H51Z"); });
    Stroke(cr, kGoldLeaf, 0.6);
}

void ProofPaper(cairo_t* cr, Card) {
    Ground(cr, kWhite, Rgb(0xf7f7f7));
    BothWaysUp(cr, [&] {
        RegisterMark(cr, {54, -82});
        // Set inside the lambda, so that the second turn starts from -72 again.
        double y = -72;
        for (const Ink ink : {kCyan, kMagenta, kYellow, kKey}) {
            cairo_rectangle(cr, 51.5, y, 5, 5);
            Fill(cr, ink);
            y += 6;
        }
    });
}

void VintagePaper(cairo_t* cr, Card card) {
    constexpr Ink kSepia = Rgb(0x5c3d20, 0.75);
    AgedStock(cr, card.Seed());
    BothWaysUp(cr, [&] {
        Path(cr, "M-40-87H49Q49-78 58-78V37");
        Stroke(cr, kSepia, 0.9);
        Path(cr, "M-40-85H47.2Q48-77 56-76.2V37");
        Stroke(cr, kSepia, 0.35);
        Stamp(cr, kQuatrefoil, {55.4, -84.4}, 7, 45);
        Fill(cr, kSepia);
    });
}

void WoodPaper(cairo_t* cr, Card card) {
    WoodStock(cr, card.Seed());
    // Both halves must be on the path before `StampAlong`, which turns all of it into chevrons.
    BothWaysUp(cr, [&] { Path(cr, "M-39-87.6H52Q57.6-87.6 57.6-82V37"); });
    StampAlong(cr, kChevron, 3.6, 4);
    Fill(cr, Rgb(0x42200a, 0.8));
}

void NightPaper(cairo_t* cr, Card card) {
    constexpr Ink kStarlight = Rgb(0xa9bdf5);
    NightSky(cr, card.Seed());
    Border(cr, 0.5, kStarlight.Faded(0.7), 1.2);
    OpenFrame(cr, kStarlight.Faded(0.45), 0.5);
    BothWaysUp(cr, [&] {
        Stamp(cr, kCrescent, {51, -79}, 8, -20);
        Fill(cr, Rgb(0xf5e6b4));
        // The two stars sit on the ends of `kOpenFrame`, (59, 37) and (-40, -88), and have to move
        // with them.
        Twinkle(cr, {59, 37}, 6, kStarlight);
        Twinkle(cr, {-40, -88}, 5, kStarlight);
    });
}

void MinimalPaper(cairo_t* cr, Card) {
    Ground(cr, kWhite, Rgb(0xfafafa));
}

void GrandeurPaper(cairo_t* cr, Card card) {
    constexpr Ink kGilt = Rgb(0xc9a040);
    // The panel reaches into two corners, to carry the indices.
    constexpr std::string_view kPanelHalf =
        "M-52-30C-52-39-64-33-64-42V-85Q-64-93-56-93H-45C-35-93-41-81-31-81H-12Q-4-81 0-85Q4-81 12-81H34"
        "C34-70 41-63 52-63V30";
    Flood(cr, card.IsRed() ? Rgb(0x7e1229) : Rgb(0x16244e));
    Border(cr, 0.8, kGilt, 1.6);
    BothWaysUp(cr, [&] {
        Tendril(cr, {57, -86}, 90, 20);
        Tendril(cr, {57, -86}, 180, -20);
        Fill(cr, kGilt.Lighter(0.3));
        Stamp(cr, kLily, {48.4, -77.4}, 11, 225);
        Fill(cr, kGilt.Lighter(0.3));
        // The direction of a line counts, as the laurels follow it: these run towards the middle
        // of the top and towards the quatrefoil at y = -14. The fill before has emptied the path,
        // so nothing else gets leaves.
        Path(cr, "M-32-86.4H-5M34-86.4H5M57.4-63V-18M57.4 30V-10");
        StampAlong(cr, kLaurel, 7, 5.6);
        Stamp(cr, kQuatrefoil, {57.4, -14}, 7);
        Fill(cr, kGilt.Lighter(0.3));
    });
    // Each half ends where the other begins, at (52, 30) and (-52, -30), so the gilt line closes
    // round the panel. Filled as one path, they show no seam along the diagonal.
    BothWaysUp(cr, [&] { Path(cr, kPanelHalf); });
    FillAndStroke(cr, Rgb(0xfffaea), kGilt, 1.3);
}

void GloomPaper(cairo_t* cr, Card card) {
    constexpr Ink kMist = Rgb(0xa883dc);
    DuskSky(cr);
    Mottle(cr, kMist.Faded(0.2), 40, card.Seed());
    BothWaysUp(cr, [&] {
        const Saved saved(cr, {68, 10}, -16, 0.9);
        BareTree(cr, Rgb(0x120822, 0.8), card.Seed());
    });
    Border(cr, 0.5, kMist.Faded(0.75), 1.2);
}

void FeralPaper(cairo_t* cr, Card card) {
    Ground(cr, Rgb(0xf8f4e0), Rgb(0xeceacb));
    Mottle(cr, Rgb(0x9db060, 0.22), 36, card.Seed());
    BothWaysUp(cr, [&] {
        Path(cr, "M56 30C59 10 53-6 56-30S58-60 56-74Q53-88 38-87.4C24-86 10-89-8-87.4");
        Sprig(cr, card.IsRed() ? Rgb(0xa89a44) : Rgb(0x6b9150), 6.4);
        for (const Point berry : {Point{50, -79}, {47.4, -81.4}, {59.6, -14}, {53, 12}, {60, -52}})
            Circle(cr, berry, 1.4);
        Fill(cr, Rgb(0xb8402a));
    });
}

void GildedPaper(cairo_t* cr, Card card) {
    constexpr double kLeafSize = 32;
    SetFoil(cr, kSheet, Rgb(0xe3b94e));
    cairo_paint(cr);
    // Gold is laid in squares, and no two catch the light alike.
    for (int row = -3; row < 3; ++row) {
        for (int column = -3; column < 2; ++column) {
            // Odd rows shift right by half a leaf and span -80 to 80; even ones span -96 to 64.
            // `row & 1` is 1 for -3 too, where `%` would give -1 and shift the row left.
            cairo_rectangle(cr, (column + (row & 1) * 0.5) * kLeafSize, row * kLeafSize, kLeafSize,
                            kLeafSize);
            Fill(cr, Rgb(0xfff8d8, 0.16 * Hash(column, row, card.Seed())));
        }
    }
    Mottle(cr, Rgb(0x9a6a12, 0.2), 9, card.Seed());
    BothWaysUp(cr, [&] { Path(cr, kOpenFrame); });
    // Kept in a list because the path is used up by then and the studs are drawn twice: first
    // their shadows, a little to the lower right, then the bright heads over them.
    const std::vector<Station> studs = Stations(cr, 3.6);
    for (const Station& stud : studs) Circle(cr, {stud.at.x + 0.4, stud.at.y + 0.6}, 1.1);
    Fill(cr, Rgb(0x7d5510, 0.8));
    for (const Station& stud : studs) Circle(cr, stud.at, 0.95);
    Fill(cr, Rgb(0xfff6cf));
    Border(cr, 0.8, Rgb(0xfff1b8, 0.8), 1);
}

}  // namespace art::cards
