/*
 * Builds the printed rule labels of the table in eight languages. AddRuleLabels pairs each row of
 * wordings with each rule and hands the catalogue a painter for the pair. A painter lays its line
 * out straight along the x axis, with x = 0 at the middle of the label; BendPath then moves the
 * finished outlines onto the arc, and only after that are they filled. The insurance band is the
 * exception: it is drawn from true arcs about the same centre, so it runs parallel to the bent
 * text.
 */
#include <algorithm>
#include <string>

#include "art/lettering.h"
#include "art/motifs.h"
#include "art/scenery/scenery.h"
#include "art/suits.h"

namespace art {
namespace {

// Every label is one line on an arc that sags towards the player.
constexpr Size kLabelSize{520, 104};
constexpr double kArcRadius = 680;
// The centre lies far above the label, at (260, -602), so the lowest point of the arc is at (260,
// 78).
constexpr Point kArcCenter{kLabelSize.width / 2, 78 - kArcRadius};

constexpr Ink kIvoryPrint = Rgb(0xfff6df);

// One language. The rows below are filled by position, and the fonts come last so that a row can
// leave them out.
struct Wording {
    // Appended to the rule's name in the catalogue. An empty suffix marks English and switches to
    // the other set of names.
    const char* suffix;
    const char* language;
    const char* pays3To2;
    const char* pays2To1;
    const char* standsOn17;
    const char* hitsSoft17;
    const char* insurance;
    // The Chinese and Japanese rows replace both fonts; the Latin and Cyrillic rows keep these.
    const char* capitalsFont = "Vollkorn Bold";
    const char* sentenceFont = "Vollkorn Semi-Bold Italic";
};

constexpr Wording kWordings[] = {
    {"", "en", "BLACKJACK PAYS 3 TO 2", "BLACKJACK PAYS 2 TO 1",
     "Dealer must draw to 16 and stand on all 17s", "Dealer must draw to 16 and hit soft 17",
     "INSURANCE PAYS 2 TO 1"},
    {"Tur", "tr", "BLACKJACK 3’E 2 ÖDER", "BLACKJACK 2’YE 1 ÖDER", "Kasa 16’da kart çeker, 17’de durur",
     "Kasa yumuşak 17’de kart çeker", "SİGORTA 2’YE 1 ÖDER"},
    {"Spa", "es", "BLACKJACK PAGA 3 A 2", "BLACKJACK PAGA 2 A 1", "La banca pide con 16 y se planta con 17",
     "La banca pide con 17 blando", "EL SEGURO PAGA 2 A 1"},
    {"Por", "pt", "BLACKJACK PAGA 3 PARA 2", "BLACKJACK PAGA 2 PARA 1", "A banca pede com 16 e para com 17",
     "A banca pede com 17 suave", "O SEGURO PAGA 2 PARA 1"},
    {"Fr", "fr", "BLACKJACK PAIE 3 POUR 2", "BLACKJACK PAIE 2 POUR 1", "La banque tire à 16 et reste à 17",
     "La banque tire à 17 souple", "L’ASSURANCE PAIE 2 POUR 1"},
    {"Ru", "ru", "БЛЭКДЖЕК ПЛАТИТ 3 К 2", "БЛЭКДЖЕК ПЛАТИТ 2 К 1",
     "Дилер берёт на 16 и останавливается на 17", "Дилер берёт карту на мягких 17", "СТРАХОВКА ПЛАТИТ 2 К 1"},
    {"Ch", "zh-cn", "黑杰克赔率 3 : 2", "黑杰克赔率 2 : 1", "庄家16点必须要牌，17点必须停牌",
     "庄家软17点必须要牌", "保险赔率 2 : 1", "Noto Serif CJK SC Bold", "Noto Serif CJK SC Bold"},
    {"Jp", "ja", "ブラックジャック配当 3 : 2", "ブラックジャック配当 2 : 1",
     "ディーラーは16以下でヒット、17以上でスタンド", "ディーラーはソフト17でヒット",
     "インシュランス配当 2 : 1", "Noto Serif CJK JP Bold", "Noto Serif CJK JP Bold"},
};

/// Where a point of a straight line through the origin comes to lie on the arc.
Point OnArc(Point straight) {
    // x is used as a length along the arc, so spacing on the baseline is kept: 230 to the right is
    // 230 / 680 radians, about 19.4 degrees from the lowest point. A positive y lengthens the
    // radius and so stays below the baseline.
    return Around(kArcCenter, kArcRadius + straight.y, 180 - straight.x / kArcRadius * 180 / kPi);
}

/// Bends the current path, drawn along the x axis in short pieces, onto the arc.
void BendPath(cairo_t* cr) {
    const PathCopy path(cairo_copy_path(cr));
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        // Element 0 of each piece is its header, and the header's length counts itself, so the
        // points start at 1. A closing piece has length 1 and passes through untouched.
        for (int j = 1; j < path->data[i].header.length; ++j) {
            auto& point = path->data[i + j].point;
            // Only end points and control points are moved, not the line between them. A long
            // straight piece would stay straight, which is why the pieces have to be short.
            const Point bent = OnArc({point.x, point.y});
            point = {bent.x, bent.y};
        }
    }
    // The straight outline is still current and must go first, or it would be filled together with
    // the bent one.
    cairo_new_path(cr);
    cairo_append_path(cr, path.get());
}

/// Prints a line, smaller if it would be wider than `room`.
void PrintLine(cairo_t* cr, const char* text, Lettering lettering, double room, Ink ink) {
    lettering.features = "lnum";
    const double shrink = std::min(1.0, room / TextWidth(text, lettering));
    lettering.size *= shrink;
    lettering.spacing *= shrink;
    Text(cr, text, {}, lettering);
    BendPath(cr);
    Fill(cr, ink);
}

void PaintPayout(cairo_t* cr, const Wording& wording, const char* text) {
    PrintLine(cr, text, {wording.capitalsFont, 37, 1.5, 0, wording.language}, 456, kGoldPrint);
}

void PaintDealerRule(cairo_t* cr, const Wording& wording, const char* text) {
    PrintLine(cr, text, {wording.sentenceFont, 22, 0.4, 0, wording.language}, 440, kIvoryPrint);
}

/// The outline of the insurance line: a band along the arc with round ends.
void InsuranceBand(cairo_t* cr, double halfLength, double halfHeight) {
    // Half the band as an angle. Cairo measures from the x axis towards positive y, so kPi / 2
    // points down to the middle of the label and adding the sweep goes left.
    const double sweep = halfLength / kArcRadius;
    const Point left = OnArc({-halfLength, 0});
    const Point right = OnArc({halfLength, 0});
    // Keeps cairo from joining an earlier current point to the start of the band.
    cairo_new_sub_path(cr);
    // One closed loop: the lower edge from right to left, the left end, the upper edge back, the
    // right end. The upper edge needs the negative arc, since it runs against the growing angle.
    cairo_arc(cr, kArcCenter.x, kArcCenter.y, kArcRadius + halfHeight, kPi / 2 - sweep, kPi / 2 + sweep);
    cairo_arc(cr, left.x, left.y, halfHeight, kPi / 2 + sweep, 1.5 * kPi + sweep);
    cairo_arc_negative(cr, kArcCenter.x, kArcCenter.y, kArcRadius - halfHeight, kPi / 2 + sweep,
                       kPi / 2 - sweep);
    cairo_arc(cr, right.x, right.y, halfHeight, -kPi / 2 - sweep, kPi / 2 - sweep);
    cairo_close_path(cr);
}

void PaintInsurance(cairo_t* cr, const Wording& wording, const char* text) {
    constexpr double kHalfLength = 230;
    InsuranceBand(cr, kHalfLength, 21);
    Stroke(cr, kGoldPrint, 2);
    InsuranceBand(cr, kHalfLength, 17);
    Stroke(cr, kGoldPrint.Faded(0.6), 0.8);
    PrintLine(cr, text, {wording.capitalsFont, 22, 3, 0, wording.language}, 350, kIvoryPrint);
    constexpr double kSuitPlaces[] = {-226, -203, 203, 226};
    constexpr Suit kSigns[] = {Suit::kSpades, Suit::kHearts, Suit::kDiamonds, Suit::kClubs};
    // The four signs gather in one path, laid straight, and are bent and filled together. The
    // outer places, 226, are just short of 230, where the round ends begin.
    for (int i = 0; i < 4; ++i) SuitMark(cr, kSigns[i], {kSuitPlaces[i], 0}, 15);
    BendPath(cr);
    Fill(cr, kGoldPrint);
}

// Ties a rule to its column in Wording and to the function that prints it.
struct Rule {
    const char* englishName;
    const char* name;
    const char* Wording::*text;
    void (*paint)(cairo_t*, const Wording&, const char*);
};

constexpr Rule kRules[] = {
    {"newBlackjackPays3To2", "blackjackPays3To2", &Wording::pays3To2, PaintPayout},
    {"newBlackjackPays2To1", "blackjackPays2To1", &Wording::pays2To1, PaintPayout},
    {"newDealerStandsOn17", "dealerStandsOn17", &Wording::standsOn17, PaintDealerRule},
    {"newDealerHitsSoft17", "dealerHitsSoft17", &Wording::hitsSoft17, PaintDealerRule},
    {"newInsurancePays2To1", "insurancePays2To1", &Wording::insurance, PaintInsurance},
};

}  // namespace

void AddRuleLabels(Catalogue& catalogue) {
    for (const Wording& wording : kWordings) {
        const std::string suffix = wording.suffix;
        for (const Rule& rule : kRules) {
            // The painter holds references to elements of the two constant tables, not to locals
            // of the loop, so it can be called after the loop has moved on.
            const auto paint = [&](cairo_t* cr) { rule.paint(cr, wording, wording.*rule.text); };
            // English gives "Labels/newInsurancePays2To1", Turkish "Labels/insurancePays2To1Tur".
            catalogue.Add("Labels/" + (suffix.empty() ? rule.englishName : rule.name + suffix), kLabelSize,
                          paint);
            // The first-run rules screen asks for the English dealer's rule by the plain name.
            if (suffix.empty() && rule.paint == PaintDealerRule) {
                catalogue.Add(std::string("Labels/") + rule.name, kLabelSize, paint);
            }
        }
    }
}

}  // namespace art
