/*
 * Paints surroundings for the upper half of a court figure. Patterns are gathered into a path and
 * coloured by a single stroke or fill, so nothing may be left in the path beforehand. Several
 * colours turn on whether the suit is red. The constellation joins star lists, picked by rank and
 * suit, into a crown, a body and a staff.
 */
#include "art/cards/courts/backdrops.h"

#include <algorithm>
#include <cmath>

#include "art/cards/ornament.h"
#include "art/cards/papers.h"

namespace art::cards {
namespace {

constexpr Point kHead{52, 33};

// On an empty path the first `cairo_line_to` just sets the starting point. Size depends on a
// star's x and the seed, so a star shared by two chains matches in both.
void JoinStars(cairo_t* cr, const std::vector<Point>& stars, Ink ink, int seed) {
    for (const Point star : stars) cairo_line_to(cr, star.x, star.y);
    Stroke(cr, ink.Faded(0.9), 0.7);
    for (const Point star : stars) Twinkle(cr, star, 5.5 + 6 * Hash(static_cast<int>(star.x), 0, seed), ink);
}

}  // namespace

void SteelRays(cairo_t* cr, Card card) {
    const Ink glow = card.IsRed() ? Rgb(0x7c1620) : Rgb(0x535963);
    SetRadial(cr, kHead, 62, {{0.2, glow}, {1, Rgb(0x141518)}});
    cairo_paint(cr);
    const Saved saved(cr, kHead);
    Radially(cr, 20, 0, [&](int) { Polygon(cr, {{}, {-7, -90}, {7, -90}}); });
    Fill(cr, kBlack.Faded(0.2));
}

void GoldHalo(cairo_t* cr, Card) {
    const Saved saved(cr, kHead);
    Rays(cr, 90, 20, 80);
    Stroke(cr, Rgb(0x8a5c10, 0.4), 0.45);
}

void EngravedSky(cairo_t* cr, Card) {
    Hatch(cr, 0, 2.2);
    SetLinear(cr, {0, 24}, {0, 74}, {{0, Rgb(0x4a3018, 0)}, {1, Rgb(0x4a3018, 0.8)}});
    Stroke(cr, 0.5);
}

void Damask(cairo_t* cr, Card card) {
    Flood(cr, card.IsRed() ? Rgb(0xf3d9d0) : Rgb(0xd5e0e8));
    Diaper(cr, kLily, 7, 14);
    Fill(cr, kWhite.Faded(0.55));
}

void FullMoon(cairo_t* cr, Card card) {
    const Ink moon = card.IsRed() ? Rgb(0xf08cb4) : Rgb(0xcdb8f2);
    Flood(cr, Rgb(0x1a0c30, 0.75));
    // The stops at 0.55 and 0.57 lie at radii 28.6 and 29.6, which gives the disc a crisp rim
    // inside a soft glow.
    SetRadial(cr, kHead, 52,
              {{0, moon}, {0.55, moon.Faded(0.8)}, {0.57, moon.Faded(0.3)}, {1, moon.Faded(0)}});
    cairo_paint(cr);
    Stamp(cr, kBat, {15, 44}, 15, -14);
    Fill(cr, Rgb(0x0e061c));
}

void Glade(cairo_t* cr, Card card) {
    const Ink ground = card.IsRed() ? Rgb(0xf0dca4) : Rgb(0xcfe0b8);
    Flood(cr, ground);
    Path(cr, "M6 76Q4 52 14 36M20 66Q18 50 26 38");
    Sprig(cr, ground.Mixed(Rgb(0x4f7a3a), 0.4), 8);
}

void HalftoneScreen(cairo_t* cr, Card card) {
    constexpr BySuit<Ink> kPlates{kYellow, kCyan, kYellow, kMagenta};
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 15; ++column) {
            // Odd rows shift by half a column, 3.5. Radii grow from 0 in the first row to 19 *
            // 0.15 = 2.85 in the last.
            Circle(cr, {(column + row % 2 * 0.5) * 7, 18 + row * 3.5}, row * 0.15);
        }
    }
    Fill(cr, kPlates[card.suit]);
}

void Constellation(cairo_t* cr, Card card) {
    const Ink ink = card.IsRed() ? Rgb(0xffd98a) : Rgb(0xcfe2ff);
    const std::array<std::vector<Point>, 3> crowns{{
        {{36, 19}, {32, 9}, {52, 4}, {70, 12}, {68, 19}},
        {{33, 10}, {41, 7}, {52, 4}, {63, 7}, {71, 10}},
        {{31, 5}, {37, 19}, {52, 4}, {68, 19}, {73, 5}},
    }};
    // A first star repeated at the end closes the outline. A list needs at least four stars, since
    // the staff begins at the fourth.
    const BySuit<std::vector<Point>> bodies{
        {{8, 70}, {28, 58}, {44, 74}, {24, 88}, {8, 70}},
        {{30, 58}, {10, 76}, {32, 90}, {50, 76}, {68, 58}},
        {{10, 84}, {16, 64}, {36, 72}, {52, 86}, {70, 60}},
        {{6, 72}, {26, 60}, {30, 82}, {54, 74}, {66, 86}},
    };
    JoinStars(cr, crowns[card.rank - kJack], ink, card.Seed());
    JoinStars(cr, bodies[card.suit], ink, card.Seed());
    JoinStars(cr, {bodies[card.suit][3], {86.6, 71}, {86.6, 44}, {86.6, card.rank == kQueen ? 24.0 : 7.0}},
              ink, card.Seed());
}

}  // namespace art::cards
