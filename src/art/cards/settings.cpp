/*
 * Draws ornaments about the origin in a given ink. A setting adds one part of the figure to the
 * path, lets helpers repeat it by turning or mirroring, and then fills or strokes the result.
 * Shapes gathered before a paint call share its ink and width, so the order of the calls matters.
 */
#include "art/cards/settings.h"

#include "art/cards/card.h"
#include "art/cards/ornament.h"
#include "art/cards/papers.h"

namespace art::cards {

void ScrollSetting(cairo_t* cr, Ink ink) {
    FourWays(cr, [&] {
        Tendril(cr, {1, -50}, -8, 30);
        Tendril(cr, {29, -42}, 58, -19);
        Fill(cr, ink);
    });
    BothWaysUp(cr, [&] { Stamp(cr, kLily, {0, -60}, 17); });
    Fill(cr, ink);
}

void BanknoteSetting(cairo_t* cr, Ink ink) {
    const Saved saved(cr);
    // The stroke below happens under this scale too, so the pen is stretched with the figure: 0.55
    // becomes 0.44 across and about 0.62 up and down.
    cairo_scale(cr, 0.8, 1.12);
    Guilloche(cr, 41, 53, 13, 4);
    Stroke(cr, ink, 0.55);
}

void LaurelSetting(cairo_t* cr, Ink ink) {
    BothSides(cr, [&] {
        Path(cr, "M-8 54C34 50 52 14 42-16Q37-32 24-42");
        Sprig(cr, ink, 11);
    });
    BothSides(cr, [&] { Path(cr, "M0-50H11L15-63 8-57 6-65 2.6-58 0-68M0-45H11V-48H0"); });
    Fill(cr, ink);
    BothSides(cr, [&] { Path(cr, "M0 53C14 44 18 62 0 53Q6 62 16 66"); });
    Stroke(cr, ink, 1.1);
}

void SunburstSetting(cairo_t* cr, Ink ink) {
    Ring(cr, 45, ink, 0.9);
    Rays(cr, 72, 48, 52);
    BothWaysUp(cr, [&] {
        for (int i = -4; i <= 4; ++i) {
            const Saved saved(cr, {}, i * 5.0);
            cairo_move_to(cr, 0, -48);
            // The middle ray ends at 80 and the outermost, 20 degrees to either side, at 58, which
            // gives a pointed crest.
            cairo_line_to(cr, 0, -80 + 5.5 * std::abs(i));
        }
    });
    Stroke(cr, ink, 0.6);
}

void BladeSetting(cairo_t* cr, Ink ink) {
    Star(cr, {}, 4, 50, 50);
    Stroke(cr, ink, 1.2);
    Star(cr, {}, 4, 46.6, 46.6);
    Stroke(cr, ink, 0.4);
    BothWaysUp(cr, [&] {
        BothSides(cr, [&] { Path(cr, "M0-76 4-58 0-53M7-52 15-64 13-50Z"); });
        Fill(cr, ink);
    });
}

void HalftoneSetting(cairo_t* cr, Ink ink) {
    double radius = 47;
    double dot = 2.6;
    for (const Ink plate : {ink, kMagenta, kYellow}) {
        // `radius` serves as the turn in degrees as well. The 36 dots stand 10 degrees apart, so a
        // step of 5 turns the next ring by half a gap and staggers the dots.
        const Saved saved(cr, {}, radius);
        Radially(cr, 36, 0, [&](int) { Circle(cr, {0, radius}, dot); });
        Fill(cr, plate);
        radius += 5;
        dot -= 0.45;
    }
}

void KnotSetting(cairo_t* cr, Ink ink) {
    Guilloche(cr, 45, 52, 9, 2);
    Stroke(cr, ink, 1.8);
    Radially(cr, 18, 0, [&](int) { Circle(cr, {0, -48.5}, 1.1); });
    BothWaysUp(cr, [&] { Stamp(cr, kLaurel, {0, -62}, 13, -90); });
    Fill(cr, ink);
}

void OrbitSetting(cairo_t* cr, Ink ink) {
    Ring(cr, 47, ink, 0.7);
    Ring(cr, 51, ink, 0.4);
    Rays(cr, 48, 47, 51);
    {
        const Saved saved(cr, {}, 24);
        Ellipse(cr, {}, 40, 70);
    }
    Stroke(cr, ink.Faded(0.6), 0.5);
    BothWaysUp(cr, [&] {
        // Sits at the tip of the tilted ellipse, which is also 70 out and 24 degrees round.
        Twinkle(cr, Around({}, 70, 24), 14, ink);
        Circle(cr, Around({}, 49, 110), 3.2);
        Fill(cr, ink);
    });
}

void RingSetting(cairo_t* cr, Ink ink) {
    // Fills the whole disc, so a pip must be painted after it and in another ink to show.
    Circle(cr, {}, 50);
    Fill(cr, ink);
}

void ThornSetting(cairo_t* cr, Ink ink) {
    Guilloche(cr, 45, 50, 5, 2);
    Stroke(cr, ink, 1.2);
    Radially(cr, 15, 0, [&](int) { Path(cr, "M-2-49Q0-52 4-57Q2-52 2-48ZM8-46Q8-43 5-39Q10-42 11-45Z"); });
    Fill(cr, ink);
    BothWaysUp(cr, [&] { Stamp(cr, kBat, {0, -66}, 28); });
    Fill(cr, ink);
}

void WreathSetting(cairo_t* cr, Ink ink) {
    Circle(cr, {}, 46);
    Sprig(cr, ink, 11);
    Radially(cr, 7, 0, [&](int) { Stamp(cr, kQuatrefoil, {0, -46}, 9, 45); });
    Fill(cr, Rgb(0xc8552c));
}

}  // namespace art::cards
