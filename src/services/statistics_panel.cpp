/*
 * Draws the two money graphs and a grid of figures, with most sizes given as shares of the
 * screen's height. DrawGraphs makes a Page for each graph in view, holding its place, opacity and
 * growth; DrawEarnings and DrawCash scale their series and draw through it. The caller drives the
 * motion with graphOffset, 0 for earnings and 1 for cash, and with alpha. Tints, fades and clips
 * are held by local guards, so what they affect depends on where they are declared.
 */
#include "services/statistics_panel.h"

#include <algorithm>

#include "platform/rich_text.h"
#include "services/number_text.h"

namespace services {
namespace {

using platform::Color;
using platform::Rect;
using platform::RoundToInt;
using platform::SetAlpha;
using platform::Style;

constexpr Localized kEarningsName{"K a z a n ç",   "E a r n i n g s",   "G a n a r", "G a n h a n d o",
                                  "R e v e n u s", "З а р а б о т о к", "收 益",     "獲 得"};
constexpr Localized kCashName{"B a k i y e",   "C a s h",         "D i n e r o", "D i n h e i r o",
                              "E s p è c e s", "Н а л и ч н ы е", "现 金",       "キ ャ ッ シ ュ"};

// Shares of the screen's height.
constexpr float kFrameWidth = 0.505f;
constexpr float kFrameHeight = 0.308f;
constexpr float kEarningsAxisDepth = 0.17f;
constexpr float kAxisWidth = 0.445f;
constexpr float kColumnStep = 0.07f;
constexpr float kBarWidth = 0.025f;
constexpr float kTallestEarningsBar = 0.08f;
constexpr float kAmountGap = 0.02f;

/// From here on the figures are the true ones.
constexpr float kFullyGrown = 0.975f;
// A page this faint or fainter is skipped, so at rest only one of the two is drawn.
constexpr float kFaintestPage = 0.01f;

Color Mixed(Color from, Color to, float share) {
    return from + (to - from) * share;
}

/// One of the two graphs, in pixels.
struct Page {
    // Held by reference, as is the GUI: a Page serves one call and must not be kept.
    const StatisticsPanel& panel;
    platform::Gui& gui;
    float h;
    // The x of the column numbered kGraphColumns / 2. It may lie outside the screen while the
    // pages slide.
    float middle;
    float axis;
    float opacity;
    // From 0 to 1. It scales bar heights, amounts and opacity together, so that they arrive at the
    // same time.
    float growth;

    float ColumnX(int column) const {
        return middle + kColumnStep * h * static_cast<float>(column - kGraphColumns / 2);
    }

    void Write(int column, float y, std::string_view text) const {
        // A twentieth of the step stays free between the texts of neighbouring columns.
        const float width = 0.95f * kColumnStep * h;
        gui.Label(Rect::Around({ColumnX(column), y}, {width, 0}),
                  Style{}.Sized(RoundToInt(0.015 * h)).Fitted(), text);
    }

    /// A negative `height` hangs below the axis.
    void DrawBar(int column, float height, Color color, std::string_view sign, Money amount) const {
        const auto tint = gui.Tint(SetAlpha(color, opacity * growth));
        const float grown = height * h * growth;
        // The amount counts up with its bar: 3,000 reads 1,500 at a growth of 0.5. It loses its
        // sign here because the caller passes the sign as text.
        const Money shown = ToMoney(std::abs(static_cast<double>(amount)) * growth);
        // Since y runs downwards, a bar above the axis has a negative height until Normalized
        // turns the rectangle round.
        gui.Box(Rect(ColumnX(column) - kBarWidth * h / 2, axis, kBarWidth * h, -grown).Normalized(),
                panel.white);
        // Sets the amount beyond the end of the bar: below it for a loss, above it otherwise.
        Write(column, axis - grown + (sign == "-" ? kAmountGap : -kAmountGap) * h,
              std::string(sign).append(MoneyUnit(panel.language)) +
                  FormatNumber(shown, panel.language, panel.engine.device.UserLocale()));
    }

    void DrawLabel(int column, float below, std::string_view label) const {
        const auto tint = gui.Tint(SetAlpha(platform::kWhite, opacity * growth));
        Write(column, axis + below * h, label);
    }

    void DrawAxis() const {
        const auto tint = gui.Tint(SetAlpha(platform::kWhite, opacity * growth / 2));
        // On a screen under 250 pixels high the thickness would round to 0 and the axis would
        // vanish, hence the minimum of 1.
        gui.Box({middle - kAxisWidth * h / 2, axis, kAxisWidth * h, std::max(1, RoundToInt(0.002 * h))},
                panel.white);
    }
};

void DrawEarnings(const Page& page, const GraphSeries& series) {
    // Starting from 1 keeps the division below from dividing by 0 when all the amounts are 0.
    float scale = 1;
    for (const GraphColumn& column : series)
        scale = std::max(scale, std::abs(static_cast<float>(column.amount)));
    for (int i = 0; i < kGraphColumns; ++i) {
        const GraphColumn& column = series[i];
        // With 500 and -2,000 as the largest amounts the scale is 2,000 and the shares are 0.25
        // and -1, so the bars reach 0.02 of the height up and 0.08 down.
        const float share = static_cast<float>(column.amount) / scale;
        const bool loss = column.amount < 0;
        // The square root brings out the colour of small amounts: a quarter of the scale already
        // gets half of the full ink.
        const Color color = Mixed(platform::kWhite, loss ? platform::kRedInk : platform::kLimeInk,
                                  std::sqrt(std::abs(share)));
        const std::string_view gainSign = column.amount > 0 ? "+" : "";
        if (column.hasBar) {
            page.DrawBar(i, kTallestEarningsBar * share, color, loss ? "-" : gainSign, column.amount);
        }
        const float gap = page.panel.layout.earningsLabelGap;
        // Keeps the label on the other side of the axis from the bar, where the two cannot
        // overlap.
        page.DrawLabel(i, loss ? -gap : gap, column.label);
    }
    page.DrawAxis();
}

void DrawCash(const Page& page, const GraphSeries& series) {
    const StatisticsLayout& layout = page.panel.layout;
    float scale = 1;
    for (const GraphColumn& column : series) scale = std::max(scale, static_cast<float>(column.amount));
    for (int i = 0; i < kGraphColumns; ++i) {
        const GraphColumn& column = series[i];
        // An amount below 0 is clamped to a share of 0 and gets a bar without height. The colour
        // runs from red at 0 to lime at the full scale.
        const float share = platform::Clamp01(static_cast<float>(column.amount) / scale);
        if (column.hasBar)
            page.DrawBar(i, layout.tallestCashBar * share,
                         Mixed(platform::kRedInk, platform::kLimeInk, share), "", column.amount);
        page.DrawLabel(i, layout.cashLabelGap, column.label);
    }
    page.DrawAxis();
}

}  // namespace

void StatisticsPanel::DrawGraphs(const MoneyGraphs& graphs, float graphOffset, float alpha) const {
    platform::Gui& gui = engine.gui;
    const auto h = static_cast<float>(engine.screen.Height());
    const auto w = static_cast<float>(engine.screen.Width());
    const Rect frame(w / 2 - kFrameWidth * h / 2, layout.top * h, kFrameWidth * h, kFrameHeight * h);
    // The places of pages 0 and 1 reach from -0.02 to 0.02 of the height about the middle, so the
    // pair is centred. A fractional page falls between them.
    const auto dot = [&](float page, float opacity) {
        const auto fade = gui.Fade(opacity);
        gui.Box({w / 2 + (0.03 * page - 0.02) * h, frame.Bottom() - 0.02 * h, 0.01 * h, 0.01 * h}, whiteDot);
    };

    const auto tint = gui.Tint(SetAlpha(platform::kWhite, alpha));
    gui.Box(frame, box);
    gui.Label({frame.x, frame.y + 0.025 * h, frame.width, 0}, Style{}.Sized(RoundToInt(0.025 * h)),
              (graphOffset < 0.5f ? kEarningsName : kCashName)[language]);
    dot(0, alpha / 2);
    dot(1, alpha / 2);
    dot(graphOffset, alpha);

    // The pages slide by a whole screen's width and would show outside the frame without this. The
    // guard has to last until both are drawn.
    const auto clip = gui.Clip(frame);
    // Alpha below 0 counts as 0, or the bars would grow to the wrong side of the axis.
    const float growth = alpha > kFullyGrown ? 1 : std::max(alpha, 0.0f);
    // On a screen 1,000 wide, an offset of 0.25 puts the earnings at 500 - 250 = 250 and the cash
    // one width further right, at 1,250.
    const float middle = w / 2 - w * graphOffset;
    if (1 - graphOffset > kFaintestPage) {
        DrawEarnings({*this, gui, h, middle, frame.y + kEarningsAxisDepth * h, 1 - graphOffset, growth},
                     graphs.earnings);
    }
    if (graphOffset > kFaintestPage) {
        // This axis is measured from the top of the screen, whereas that of the earnings is
        // measured from the frame. A change to layout.top alone therefore moves only the latter.
        DrawCash({*this, gui, h, middle + w, layout.cashAxis * h, graphOffset, growth}, graphs.cash);
    }
}

void StatisticsPanel::DrawBoxes(std::span<const Statistic> statistics) const {
    constexpr int kPerRow = 3;
    const auto h = static_cast<float>(engine.screen.Height());
    const int size = RoundToInt(0.016 * h);
    const int gapSize = size / 6;
    const double valueSize = 1.35 * size;
    const float margin = 0.007f * h;
    const Style style = box.Sized(size).Fitted().Padded({margin, 0, margin, 0});
    for (int i = 0; i < std::ssize(statistics); ++i) {
        // Statistic 4 falls in row 1, column 1. Column 1 is the middle one, and the 0.08 taken off
        // below is half a box's width, which centres it.
        const int row = i / kPerRow;
        const Rect rect(engine.screen.Width() / 2.0 + (0.17 * (i % kPerRow - 1) - 0.08) * h,
                        (layout.boxesTop + layout.boxRowStep * row) * h, 0.16 * h, 0.07 * h);
        // The two line breaks are set at a sixth of the text's size, which makes them a narrow gap
        // between label and value.
        engine.gui.Box(rect, style,
                       Fill("<b>%1</b>%2<b><color=lime>%3</color></b>",
                            {statistics[i].label, platform::SizeTag(gapSize, "\n\n"),
                             platform::SizeTag(valueSize, statistics[i].value)}));
    }
}

}  // namespace services
