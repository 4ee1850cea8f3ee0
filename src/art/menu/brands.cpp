// The maker's mark and the icons of its games.

#include "art/lettering.h"
#include "art/menu/families.h"
#include "art/menu/fittings.h"
#include "art/menu/tile.h"
#include "art/suits.h"
#include "art/svg.h"

namespace art::menu {
namespace {

constexpr Size kMakerLogo{346, 173};

/// A raven's head on a medallion.
void PaintRaven(cairo_t* cr) {
    constexpr double kRadius = 42;
    Circle(cr, {}, kRadius);
    Relief(cr, 4);
    {
        const Saved saved(cr);
        // Relief has used up the circle, so it is traced afresh. The clip trims the head, whose
        // lower left corner at (-36, 40) lies outside the disc, and ends with this scope;
        // otherwise it would cut off the outer half of the ring stroked last.
        Circle(cr, {}, kRadius - 4);
        cairo_clip(cr);
        Path(cr,
             "M-36 40C-30 20-28 6-25-6C-21-22-8-27 4-22Q9-20 12-17C22-16 31-11 35-2C27-5 20-4 13-2"
             "C9 2 9 6 11 13L6 10L10 23L4 19L9 40Z");
        Fill(cr, kEbony.Darker(0.6));
    }
    Path(cr, "M6-8Q18-10 29-6M-20 12Q-12 18-10 32M-23 23Q-19 26-18 31");
    Stroke(cr, kGoldLeaf[3], 1.1);
    SuitMark(cr, Suit::kDiamonds, {-2, -13}, 7.5);
    Fill(cr, kGoldLeaf[4]);
    Circle(cr, {}, kRadius - 4);
    Stroke(cr, kEbony.Darker(0.6), 1.6);
}

/// The lower third stays clear: the screens put a line of text there.
void PaintMakerLogo(cairo_t* cr) {
    constexpr Point kWords{222, 72};
    {
        // The disc spans x 14 to 98 and y 30 to 114, so it ends just above the lower third, which
        // starts at about 115.
        const Saved saved(cr, {56, kWords.y});
        PaintRaven(cr);
    }
    Text(cr, "KORVEX", {kWords.x, kWords.y - 12}, {"Vollkorn Ultra-Bold", 52, 1.5, 222});
    Relief(cr, 2, kPlatinum);
    Text(cr, "GAMES", {kWords.x, kWords.y + 25}, {"Roboto Bold", 19, 10});
    // Two slivers, mirrored about the words, taper from 4 units to a point; the left one ends at x
    // 111, 13 units clear of the medallion's disc.
    for (const double side : {-1.0, 1.0}) {
        Polygon(cr, {{kWords.x + side * 64, kWords.y + 23},
                     {kWords.x + side * 111, kWords.y + 25},
                     {kWords.x + side * 64, kWords.y + 27}});
    }
    Relief(cr, 1.2);
}

void GameName(cairo_t* cr, const char* name) {
    Text(cr, name, {0, 29}, {"Vollkorn Heavy", 15, 0.4, 72});
    Relief(cr, 0.8);
}

void PaintSword(cairo_t* cr, double degrees) {
    const Saved saved(cr, {0, -11}, degrees, 0.92);
    Path(cr, "M0-39L4-31V14H-4V-31Z");
    Relief(cr, 2.5, kPlatinum);
    RoundedBox(cr, {-2, 16, 4, 13}, 1);
    Relief(cr, 1.5, Glaze(kRuby));
    // The guard comes last, since it hides the gap between the blade, which ends at 14, and the
    // grip, which starts at 16.
    Circle(cr, {0, 31}, 3.4);
    Path(cr, "M-13 10Q0 15 13 10L14 15Q0 20-14 15Z");
    Relief(cr, 1.4);
}

void QuillonEmblem(cairo_t* cr) {
    PaintSword(cr, -42);
    PaintSword(cr, 42);
    Sparkle(cr, {0, -13}, 10);
    GameName(cr, "QUILLON");
}

void PelloraEmblem(cairo_t* cr) {
    constexpr Point kHinge{0, 14};
    // The outer pair goes first, so that the inner ribs overlap it.
    for (const double degrees : {-62.0, 62.0, -38.0, 38.0, -13.0, 13.0}) {
        const Saved rib(cr, kHinge, degrees);
        Path(cr, "M0 2L-9-35C-10-49 10-49 9-35Z");
        Relief(cr, 2.2);
    }
    Halo(cr, {0, 2}, 24, kWhite);
    Circle(cr, {0, 4}, 12);
    // Centred up and to the left of the ball for a highlight there. The far rim is about 18.4
    // units away, so a radius of 19 brings it almost to the darkest tone.
    SetRadial(cr, {-4, -1}, 19, {{0, kWhite}, {0.5, Rgb(0xf3e6f2)}, {1, Rgb(0x8d86b4)}});
    cairo_fill(cr);
    Sparkle(cr, {-5, -2}, 9);
    GameName(cr, "PELLORA");
}

}  // namespace

void AddBrands(Catalogue& catalogue) {
    AddButton(catalogue, "Menu/korvexGamesLogo", kMakerLogo, PaintMakerLogo, 0.98);
    AddSquare(catalogue, "VarnelIcon", 240, [](cairo_t* cr) { PaintTile(cr, kSapphire, QuillonEmblem); });
    AddSquare(catalogue, "PelloraIcon", 252, [](cairo_t* cr) { PaintTile(cr, kTurquoise, PelloraEmblem); });
    catalogue.Add("ic_launcher", {256, 256}, [](cairo_t* cr) { DrawSvg(cr, "icon.svg", {0, 0, 256, 256}); });
}

}  // namespace art::menu
