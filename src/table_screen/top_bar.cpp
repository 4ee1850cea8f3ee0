/*
 * Draws the amount with its unit and a plus sign at the top of the screen, and below them the
 * banner. Positions are fractions of the screen's height, measured from its centre. Both functions
 * read their opacity from the deck, and the fades and zooms they hold end when they return.
 */
#include "table_screen/top_bar.h"

#include "services/number_text.h"
#include "table/controls/navigation.h"

namespace table_screen {
namespace {

/// Above this the bar is wider.
constexpr table::Money kLongAmount = 10'000'000;

/// The longer the amount, the smaller its digits.
int MoneySize(const View& view, table::Money amount) {
    // 12345 has five digits, which gives 0.035 of the height: 35 pixels on a screen 1000 high.
    return platform::RoundToInt((0.04 - 0.001 * static_cast<double>(std::to_string(amount).size())) * view.h);
}

/// It is green, and has spun round, while a video is on offer.
void DrawPlus(const View& view, double left) {
    const table::Deck& deck = view.deck;
    const Rect rect{left, 0.006 * view.h, view.h / 40, view.h / 40};
    const Color color = deck.connection.videoAvailable ? Color{0, 1, 0} : platform::kWhite;
    const auto tint = view.gui.Tint(SetAlpha(color, deck.fades.alphaTop));
    const auto turn = view.gui.Rotate(deck.slides.plusRot, rect.Center());
    view.gui.Box(rect, view.styles.plus);
}

}  // namespace

void DrawTopBar(const View& view) {
    table::Deck& deck = view.deck;
    const table::Money cash = deck.bankroll.viewCash;
    const double unit = view.h / 152.0;
    const double extra = cash > kLongAmount ? 2 : 0;
    const double height = 1.2 * view.h / 19;
    // Counts leftwards from the centre, in units of 1/152 of the height. A long amount moves these
    // edges out by two units while its box grows by four, so the box widens evenly: from 14.8 left
    // and 18.2 right of the centre to 16.8 and 20.2.
    const auto leftAt = [&](double units) { return view.centerX - (extra + units) * unit; };

    const auto fade = view.gui.Fade(deck.fades.alphaTop);
    const auto zoom = view.gui.Zoom(deck.zooms.topScale, {view.centerX, 0.01 * view.h});
    const Style unitStyle = view.styles.topUnit.Sized(view.h / 33)
                                .Padded({0, view.h / 128.0f, 0, 0})
                                .Colored(deck.fades.cashColor)
                                .Bold();
    bool pressed = view.gui.Button({leftAt(21.8), 0.006 * view.h, view.h / 20, height}, unitStyle,
                                   services::MoneyUnit(deck.language));
    DrawPlus(view, leftAt(19));

    const auto rim = static_cast<float>(2 * unit);
    const Style cashStyle = view.styles.topLabel.Sized(MoneySize(view, cash)).Colored(deck.fades.cashColor);
    // `|=` makes this call even if the unit was pressed; `||` would leave the amount undrawn in
    // that pass.
    pressed |= view.gui.Button({leftAt(14.8), 0.01 * view.h, 2 * (extra + 16.5) * unit, height},
                               cashStyle.Bold().Padded({rim, 0, rim, 0}).Fitted(), view.Grouped(cash));
    if (pressed && !deck.panels.drawerOn) {
        deck.sounds.buttonSound.Play();
        table::OpenBonusPanel(deck);
    }
}

void DrawLevelBanner(const View& view) {
    // Serves as opacity and as scale, so the banner grows while it appears.
    const float alpha = view.deck.fades.alphaLevelUp;
    if (alpha <= 0.05f) return;
    const double top = 0.22 * view.h / 30 + 1.23 * view.h / 19;
    const double width = std::min(view.column * 10 / 14, 0.94 * view.w);
    const Rect rect{view.centerX - width / 2, top, width, 1.6 * view.h / 30};
    const auto fade = view.gui.Fade(alpha);
    const auto zoom = view.gui.Zoom(view.Pulsing(alpha), rect.Center());
    view.Banner(rect, view.styles.banners.pushed.Sized(view.h / 49), view.deck.levelBanner.label);
}

}  // namespace table_screen
