/*
 * Paints a suit sign in a choice of finishes, and draws ornaments for the inside of a big one. A
 * finish traces the sign about the origin, paints it, and traces it again for the next layer.
 * Later layers cover earlier ones, so the order of calls decides what shows: offset copies and
 * glows come before the body, highlights after it. Widths passed to `Outline` are those for a
 * fineness of 1.
 */
#include "art/cards/ornament.h"
#include "art/cards/pips.h"

namespace art::cards {
namespace {

// The clip uses up the traced path, so `draw` starts with an empty one and may paint well past the
// sign. `saved` lifts the clip at the end.
template <typename Draw>
void Within(cairo_t* cr, const Pip& pip, const Draw& draw) {
    const Saved saved(cr);
    pip.Trace(cr);
    cairo_clip(cr);
    draw();
}

// A stroke is centred on the outline, so a body filled afterwards hides its inner half: a width of
// 8 at fineness 1 leaves a rim of 4. With a faint ink, several widths add up towards the edge.
void Outline(cairo_t* cr, const Pip& pip, Ink ink, std::initializer_list<double> widths) {
    for (const double width : widths) {
        pip.Trace(cr);
        Stroke(cr, ink, width * pip.fineness);
    }
}

void ShadedFill(cairo_t* cr, const Pip& pip, Ink top, Ink foot) {
    pip.Trace(cr);
    SetLinear(cr, {-20, -45}, {20, 50}, {{0, top}, {1, foot}});
    cairo_fill(cr);
}

}  // namespace

void FlatPip(cairo_t* cr, const Pip& pip) {
    pip.Trace(cr);
    Fill(cr, pip.ink);
}

void FacetedPip(cairo_t* cr, const Pip& pip) {
    FlatPip(cr, pip);
    Within(cr, pip, [&] {
        // One value for each sector of 45 degrees: above zero it lightens with white, below zero
        // it darkens with black, and its size is the opacity.
        constexpr std::array kLight{-0.08, -0.25, -0.45, -0.3, -0.1, 0.08, 0.42, 0.22};
        for (std::size_t i = 0; i < kLight.size(); ++i) {
            const double degrees = 45.0 * static_cast<double>(i);
            Polygon(cr, {{}, Around({}, 80, degrees), Around({}, 80, degrees + 45)});
            Fill(cr, kLight[i] > 0 ? kWhite.Faded(kLight[i]) : kBlack.Faded(-kLight[i]));
        }
    });
    Outline(cr, pip, pip.ink.Lighter(0.25), {2});
}

void WirePip(cairo_t* cr, const Pip& pip) {
    pip.Trace(cr);
    Fill(cr, pip.ink.Faded(0.12));
    Outline(cr, pip, pip.ink, {4.4});
    constexpr BySuit<double> kCoreDrop{0, 0, -4, -1};
    pip.Trace(cr, 0.48, {0, kCoreDrop[pip.suit]});
    Stroke(cr, pip.ink, 2.2 * pip.fineness);
}

void HalftonePip(cairo_t* cr, const Pip& pip) {
    // The next plate of the press, a little out of register.
    constexpr BySuit<Ink> kUnderprint{Rgb(0xffe600), Rgb(0xec008c), Rgb(0x00c4f5), Rgb(0x00c4f5)};
    pip.Trace(cr, 1, {6 * pip.fineness, 5 * pip.fineness});
    Fill(cr, kUnderprint[pip.suit].Faded(0.8));
    FlatPip(cr, pip);
    Within(cr, pip, [&] {
        for (int row = 0; row < 6; ++row) {
            for (int column = -4; column <= 3; ++column) {
                // Odd rows shift by half a column, 7 units. The radius shrinks from 4.2 in the top
                // row to 1.2 in the sixth, so the tint fades downwards.
                Circle(cr, {(column + row % 2 * 0.5) * 14, row * 8.0 - 46}, 4.2 - row * 0.6);
            }
        }
        Fill(cr, kWhite.Faded(0.55));
    });
}

void EngravedPip(cairo_t* cr, const Pip& pip) {
    pip.Trace(cr);
    Fill(cr, pip.ink.Faded(0.4));
    Within(cr, pip, [&] {
        Hatch(cr, -35, 8 * pip.fineness);
        Stroke(cr, pip.ink, 3.6 * pip.fineness);
        // This larger copy, moved down and right and cut by the clip, shades the pip except along
        // its upper left.
        pip.Trace(cr, 1.05, {22, 8});
        Fill(cr, pip.ink.Faded(0.7));
    });
    Outline(cr, pip, pip.ink, {3.6});
}

void BurntPip(cairo_t* cr, const Pip& pip) {
    // Close to the sign both strokes overlap, and the scorch has an opacity of 1 - 0.84 * 0.84,
    // about 0.29, against 0.16 further out.
    Outline(cr, pip, Rgb(0x7a3c10, 0.16), {20, 11});
    pip.Trace(cr);
    SetRadial(cr, {0, -2}, 46, {{0, pip.ink.Faded(0.62)}, {1, pip.ink.Faded(0.96)}});
    cairo_fill(cr);
    Outline(cr, pip, pip.ink.Darker(0.45), {4});
}

void StarryPip(cairo_t* cr, const Pip& pip) {
    constexpr BySuit<Point> kGlint{{-12, -44}, {-15, -25}, {-34, -43}, {-22, -22}};
    Outline(cr, pip, pip.ink.Faded(0.1), {16});
    ShadedFill(cr, pip, pip.ink.Lighter(0.2), pip.ink.Mixed(Rgb(0x6a56d8), 0.42));
    Outline(cr, pip, pip.ink.Lighter(0.4), {2.6});
    // The fixed 14 keeps the glint from shrinking as fast as the lines: 38 at fineness 1, but
    // still 26 at 0.5.
    Twinkle(cr, kGlint[pip.suit], 14 + 24 * pip.fineness, kWhite);
}

void TwoTonePip(cairo_t* cr, const Pip& pip) {
    FlatPip(cr, pip);
    Path(cr, pip.half);
    Fill(cr, kWhite.Faded(0.2));
}

void GiltEdgedPip(cairo_t* cr, const Pip& pip) {
    Outline(cr, pip, kGoldLeaf, {8});
    ShadedFill(cr, pip, pip.ink.Lighter(0.1), pip.ink.Darker(0.2));
}

void GlowingPip(cairo_t* cr, const Pip& pip) {
    Outline(cr, pip, pip.ink.Faded(0.06), {22, 14, 7});
    ShadedFill(cr, pip, pip.ink.Lighter(0.35), pip.ink.Mixed(Rgb(0x6a2fb0), 0.5));
}

void VeinedPip(cairo_t* cr, const Pip& pip) {
    constexpr BySuit<std::string_view> kVeins{
        "M0 30V-34M0 2 34 7M0-16 10-30M16 4 28-6M16 5 26 19",
        "M0 46V-40M0 30Q12 14 28 2M0 10Q8-2 19-14M0-10 10-27",
        "M0-26V40M0-22Q14-36 32-32M0-14Q18-20 34-12M0 0Q14-2 25 4M0 15 13 19",
        "M0 40V-40M0 20Q16 26 33 18M0 14Q16 12 30 0M0 0Q12-4 20-13M0-14 9-25",
    };
    FlatPip(cr, pip);
    Path(cr, pip.half);
    Fill(cr, Rgb(0xf0e060, 0.2));
    // Both sides join one path and are stroked once, so the translucent ink is not doubled along
    // the middle vein.
    BothSides(cr, [&] { Path(cr, kVeins[pip.suit]); });
    Stroke(cr, Rgb(0xf6efd2, 0.8), 2.4);
}

void EnamelPip(cairo_t* cr, const Pip& pip) {
    pip.Trace(cr, 1, {2 * pip.fineness, 3 * pip.fineness});
    Stroke(cr, Rgb(0xfff6cf, 0.9), 7 * pip.fineness);
    Outline(cr, pip, Rgb(0x7d5510), {6});
    ShadedFill(cr, pip, pip.ink.Lighter(0.12), pip.ink.Darker(0.25));
    Within(cr, pip, [&] {
        Ellipse(cr, {-26, -40}, 56, 42);
        Fill(cr, kWhite.Faded(0.16));
    });
}

void FiligreeInlay(cairo_t* cr, const Pip& pip) {
    BothSides(cr, [&] {
        Tendril(cr, {0, 14}, -12, 32);
        Fill(cr, pip.ink);
    });
    Stamp(cr, kLily, {0, -11}, 29);
    Stamp(cr, kDot, {0, -31}, 7);
    Stamp(cr, kLozenge, {0, 13}, 8, 90);
    Fill(cr, pip.ink);
}

void NestedInlay(cairo_t* cr, const Pip& pip) {
    // The inlay repeats the sign itself, so it follows the shape of the deck.
    pip.Trace(cr, 0.5, {0, -4});
    Stroke(cr, pip.ink, 2);
    pip.Trace(cr, 0.22, {0, -5});
    Fill(cr, pip.ink);
}

void CrescentInlay(cairo_t* cr, const Pip& pip) {
    Stamp(cr, kCrescent, {-1, 0}, 36, -15);
    Stamp(cr, kSparkle, {5, -7}, 9);
    Stamp(cr, kSparkle, {17, -4}, 7);
    Stamp(cr, kSparkle, {26, 10}, 10);
    Fill(cr, pip.ink);
}

}  // namespace art::cards
