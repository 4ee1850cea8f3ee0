// The game's name in gold on a marquee sign, and the light that flashes over it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/lettering.h"
#include "art/menu/families.h"
#include "art/menu/fittings.h"
#include "art/stations.h"
#include "art/suits.h"

namespace art::menu {
namespace {

constexpr Size kLogoSize{480, 120};
/// The glow is drawn about the same middle as the logo.
constexpr Size kGlowSize{504, 132};

constexpr Tones kBrightGold{Rgb(0x5a2c02), Rgb(0xa8650a), Rgb(0xe9a416),
                            Rgb(0xffd844), Rgb(0xfff5b8), kWhite};

struct Title {
    const char* suffix;
    const char* text;
    Lettering lettering;
    double drop;  ///< How far below the sign's middle the middle of the ink sits.
    double thickening = 0;
};

constexpr Title kTitles[] = {
    {"Eng", "Blackjack!", {"Vollkorn Heavy Italic", 81, 0.5, 376}, 3.5},
    {"Ru", "Блэкджек!", {"Vollkorn Heavy Italic", 78, 0.5, 376, "ru"}, -3},
    {"Ch", "二十一点！", {"Noto Serif CJK SC Bold", 68, 5, 376, "zh-cn"}, -3, 2.6},
    {"Jp", "ブラックジャック！", {"Noto Sans CJK JP Bold", 61, -6, 380, "ja"}, -3, 1.2},
    {"Tur", "Yirmibir!", {"Vollkorn Heavy Italic", 80, 0, 356, "tr"}, -3},
};

/// The upper right quarter of the frame, about the sign's middle.
constexpr const char* kQuarter = "M0-50.5C70-50.5 140-49 192-45C196-34 204-29 215-28C225-21 230-11 230 0";
/// The sign sits this far above the picture's middle, which leaves room for its shadow.
constexpr double kLift = 1.5;

using Points = std::vector<Point>;

/// A quarter and its three mirror images, in order all the way round.
Points AllFourQuarters(const Points& quarter) {
    Points points;
    for (const double side : {1.0, -1.0}) {
        for (const Point point : quarter) points.push_back({side * point.x, side * point.y - kLift});
        for (auto point = quarter.rbegin(); point != quarter.rend(); ++point) {
            points.push_back({side * point->x, -side * point->y - kLift});
        }
    }
    return points;
}

void Frame(cairo_t* cr) {
    Path(cr, kQuarter);
    for (const Point point : AllFourQuarters(TakePolylines(cr).front())) cairo_line_to(cr, point.x, point.y);
    cairo_close_path(cr);
}

/// Evenly spaced along the frame.
Points BulbPlaces(cairo_t* cr) {
    constexpr double kSpacing = 17;
    Path(cr, kQuarter);
    Points places;
    for (const Station& station : Stations(cr, kSpacing)) places.push_back(station.at);
    return AllFourQuarters(places);
}

/// Adds the letters to the path. Light type is made heavier by copies a little above and below.
void Letters(cairo_t* cr, const Title& title, double lowered = 0) {
    const double y = title.drop + lowered;
    Text(cr, title.text, {0, y}, title.lettering);
    if (title.thickening <= 0) return;
    for (const double side : {-0.5, 0.5}) {
        Text(cr, title.text, {side * title.thickening / 2, y + side * title.thickening}, title.lettering);
    }
}

/// The first thing painted: its rays and shading go onto whatever is there.
void PaintBoard(cairo_t* cr) {
    const Saved saved(cr);
    Frame(cr);
    SetLinear(cr, {-230, 0}, {230, 0},
              {{0, kRuby.Darker(0.7)}, {0.5, kRuby.Darker(0.08)}, {1, kRuby.Darker(0.7)}});
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    Wedges(cr, {0, 80}, 300, 48);
    Fill(cr, kBlack.Faded(0.2));
    SetLinear(cr, {0, -46}, {0, 44},
              {{0, kBlack.Faded(0.6)}, {0.55, kBlack.Faded(0)}, {1, kBlack.Faded(0.25)}});
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    const Saved lowered(cr, {0, 2.5});
    for (const double width : {14.0, 17.0}) {
        Frame(cr);
        Stroke(cr, kBlack.Faded(0.22), width);
    }
}

void PaintFrame(cairo_t* cr) {
    Frame(cr);
    Stroke(cr, kGoldLeaf[0].Darker(0.5), 14.5);
    Frame(cr);
    Wire(cr, 12.5);
    Frame(cr);
    Stroke(cr, kGoldLeaf[0].Mixed(kGoldLeaf[1], 0.4), 7.4);
    for (const Point place : BulbPlaces(cr)) Bulb(cr, place, 2.8);
}

void PaintLetters(cairo_t* cr, const Title& title) {
    constexpr double kDepth = 3.6;
    Text(cr, title.text, {0, title.drop + kDepth / 2}, title.lettering);
    Stroke(cr, Rgb(0x1a0204, 0.85), kDepth + 4 + title.thickening);
    for (const double lowered : {kDepth, kDepth / 2}) {
        Letters(cr, title, lowered);
        Fill(cr, kGoldLeaf[1].Mixed(kGoldLeaf[0], lowered / kDepth / 2));
    }
    Letters(cr, title);
    Stroke(cr, kGoldLeaf[4], 1.5);
    Letters(cr, title);
    Emboss(cr, 2.6, kBrightGold);
}

void PaintOrnaments(cairo_t* cr, const Title& title) {
    constexpr double kInnerReach = 224;
    const double reach = TextWidth(title.text, title.lettering) / 2;
    const double size = std::min((kInnerReach - reach) * 0.52, 30.0);
    SuitMark(cr, Suit::kSpades, {-(reach + kInnerReach) / 2, -kLift}, size);
    SuitMark(cr, Suit::kHearts, {(reach + kInnerReach) / 2, -kLift}, size);
    Relief(cr, 1.6, kBrightGold);
    Sparkle(cr, {-192, -45}, 14);
    Sparkle(cr, {192, 42}, 11);
}

void PaintLogo(cairo_t* cr, const Title& title) {
    const Saved saved(cr, {kLogoSize.width / 2, kLogoSize.height / 2});
    PaintBoard(cr);
    PaintFrame(cr);
    PaintLetters(cr, title);
    PaintOrnaments(cr, title);
}

void PaintGlow(cairo_t* cr, const Title& title) {
    const Saved saved(cr, {kGlowSize.width / 2, kGlowSize.height / 2});
    Blurred(cr, 9, [&](cairo_t* pen) {
        Letters(pen, title);
        Fill(pen, kWhite.Faded(0.95));
    });
    // The gold shines through its own glow.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    Letters(cr, title);
    Fill(cr, kWhite.Faded(0.8));
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const Point place : BulbPlaces(cr)) Halo(cr, place, 13, kWhite);
}

}  // namespace

void AddLogos(Catalogue& catalogue) {
    for (const Title& title : kTitles) {
        const std::string suffix = title.suffix;
        catalogue.Add("logo" + suffix, kLogoSize, [&title](cairo_t* cr) { PaintLogo(cr, title); });
        catalogue.Add("glow" + suffix, kGlowSize, [&title](cairo_t* cr) { PaintGlow(cr, title); });
    }
}

}  // namespace art::menu
