/*
 * Draws the controls of the betting phase and passes the player's clicks on to the table. Drawing
 * and input are one step: a button is drawn and tested in the same call, and the bet itself is
 * changed by the functions of `table`, not here. The rack is there throughout the phase, while the
 * deal button, the take-back area and the hold ring need an open bet. Fades and zooms are held in
 * local variables and act until the end of their scope.
 */
#include "table_screen/betting.h"

#include "platform/rich_text.h"
#include "table/controls/navigation.h"
#include "table/controls/touch.h"
#include "table/play/betting.h"
#include "table/progress/accounts.h"

namespace table_screen {
namespace {

using table::Money;

constexpr Localized kDeal{"DAĞIT", "DEAL", "REPARTIR", "DAR", "DISTRIBUER", "РАЗДАЧА", "交易", "配る>"};
// The caption's size is the screen's height over this, so a larger number gives smaller text: at a
// height of 1080, 18 gives 60 and 30 gives 36.
constexpr PerLanguage<int> kDealDivisor{18, 18, 27, 18, 30, 30, 18, 18};
/// In the order of `ThemeId`.
constexpr Color kDealColors[] = {kColorGreen, kColorBlue, kColorRed, kColorBlack, kColorPurple};

/// What the rack prints on a blank chip, at the screen's height over `divisor`.
struct ChipCaption {
    std::string_view text;
    // Must not be 0, as DrawChipRack divides by it even when there is no caption.
    int divisor = 1;
};

/// In the order of `kChipDenominations`.
constexpr ChipCaption kChipCaptions[] = {{"1", 30},    {"5", 30},  {"10", 35},  {"50", 35},   {"100", 42},
                                         {"500", 42},  {"1k", 35}, {"10k", 42}, {"50k", 44},  {"100k", 46},
                                         {"500k", 50}, {"1M", 40}, {"10M", 50}, {"100M", 55}, {"1B", 35}};

// `value` must be one of kChipDenominations, since its position there is the index into the
// captions. A new denomination needs a caption at the same place.
ChipCaption CaptionOf(const services::ChipSet& chipSet, Money value) {
    // Without a blank chip nothing is printed, and the empty caption makes the size irrelevant.
    if (chipSet.blankRackChip.empty()) return {};
    const auto& values = services::kChipDenominations;
    return kChipCaptions[std::ranges::find(values, value) - values.begin()];
}

/// A rack of fewer than six chips stays centred.
Rect RackSlot(const View& view, int slot, int chips) {
    // Left edges of the chips from the middle of the screen, in units. A chip is 1.5 wide, so a
    // full rack reaches from -4.8 to 4.85.
    constexpr double kOffsets[table::kRackSlots] = {-4.8, -3.16, -1.52, 0.12, 1.75, 3.35};
    const double unit = 0.0575 * view.h;
    // Each missing chip moves the rest right by about half the distance between slots. With four
    // chips the shift is 1.64, so the first stands at -3.16 and the last at 1.76, with its right
    // edge at 3.26.
    const double offset = kOffsets[slot] + (table::kRackSlots - chips) * 0.82;
    return {view.w / 2 + offset * unit, 0.98 * view.h - view.h / 11, 1.5 * unit, 1.5 * unit};
}

void DrawChipRack(const View& view) {
    table::Deck& deck = view.deck;
    view.ShadeBottom(0.2f * deck.fades.alphaChip);
    const auto fade = view.gui.Fade(deck.fades.alphaChip);
    const auto zoom =
        view.gui.Zoom(deck.zooms.chipScale * deck.data.scaleFactor * 0.95f, {view.centerX, 0.9 * view.h});

    const auto window = table::ChipWindow(deck);
    const int chips = static_cast<int>(window.size());
    for (int slot = 0; slot < chips; ++slot) {
        const Money value = window[slot];
        const Rect rect = RackSlot(view, slot, chips);
        const ChipCaption caption = CaptionOf(deck.chipSet, value);
        const Style style = view.styles.rackChips.at(value).Sized(view.h / caption.divisor).Bold();
        if (view.gui.Button(rect, style, caption.text)) {
            // The slot's centre is in GUI coordinates, so the inverse of the world-to-GUI
            // transform turns it into a point in the world.
            table::PlaceChip(deck, value, deck.engine.world.WorldToGui().Inverse().Apply(rect.Center()));
        }
    }
}

void DrawEarnChipsButton(const View& view) {
    table::Deck& deck = view.deck;
    // The button takes the panel's place once that is closed, and waits until the panel has slid
    // more than 0.78 of the screen's height away.
    if (!deck.bankroll.bankrupt || deck.panels.bonusRestartOn || deck.slides.bonusRestartLerp <= 0.78f)
        return;
    const auto fade = view.gui.Fade(deck.fades.alphaBankrupt);
    const int side = view.h / 5;
    if (view.Click({view.centerX - side / 2, 0.69 * view.h, side, side}, view.styles.earnChips)) {
        table::OpenBankruptPanel(deck);
    }
}

void DrawDealButton(const View& view) {
    table::Deck& deck = view.deck;
    // A large bet circle reaches further down, so the button makes room by 0.02 heights.
    const int drop = deck.theme.HasLargeBetCircle() ? platform::RoundToInt(0.02 * view.h) : 0;
    const Rect rect{view.centerX - 0.12 * view.h, 0.7 * view.h + drop, 0.24 * view.h, 0.12 * view.h};
    const auto fade = view.gui.Fade(deck.fades.alphaPitch);
    // The button has the colour of the felt; the bezel sets it off.
    view.gui.Box(Rect::Around(rect.Center(), {0.265 * view.h, 0.143 * view.h}), view.styles.dealBezel);
    const Style caption = view.styles.label.Sized(view.h / view(kDealDivisor)).Bold();
    // The theme's number is the index, so a new ThemeId needs a colour in kDealColors.
    if (view.ColoredButton(rect, kDealColors[static_cast<int>(deck.theme.id)], caption, view(kDeal))) {
        table::ConfirmBet(deck);
    }
}

void DrawBetBox(const View& view, Vec2 spot) {
    const table::Deck& deck = view.deck;
    const Money bet = deck.round.player.bet;
    // Starts to the right of the bet circle's centre, further out when the circle is large.
    const Vec2 start = spot + Vec2{(deck.theme.HasLargeBetCircle() ? 0.097 : 0.09) * view.h, 0};
    const std::string_view sign = deck.language == services::LanguageIndex::Turkish ? "* " : "$";
    // The size tag applies to the sign alone and keeps it at a fixed share of the height, while
    // the amount follows betTextSize.
    const std::string text = platform::SizeTag(view.h / 45, sign) + view.Grouped(bet);
    const Style style = view.styles.label.Sized(deck.zooms.betTextSize * view.h).Bold();

    const auto fade = view.gui.Fade(deck.fades.alphaChip);
    // Zooms about the left end of the text, so that it grows to the right and does not move into
    // the circle.
    const auto zoom = view.gui.Zoom(deck.zooms.betScale, start);
    // The height is 0 and the anchor is in the middle, which centres the text vertically on the
    // spot. The width ends at 0.99 of the screen, and the text is fitted to it.
    view.gui.Label({start.x, start.y, 0.99 * view.w - start.x, 0}, style.Aligned(Anchor::MiddleLeft).Fitted(),
                   text);
}

/// It grows and brightens while the bet is held.
void DrawHoldRing(const View& view, const Rect& square) {
    const float held = view.deck.gestures.finger.holdTime;
    // Keeps a brief tap from flashing the ring.
    if (held <= 0.05f) return;
    // Serves as both scale and opacity: a hold time of 0.5 gives a ring at 0.49 of its size and as
    // much of its opacity.
    const float grown = held - 0.01f;
    const auto zoom = view.gui.Zoom(grown, square.Center());
    const auto fade = view.gui.Fade(grown);
    view.gui.Box(square, view.styles.holdRing);
}

}  // namespace

void DrawBetting(const View& view) {
    table::Deck& deck = view.deck;
    if (deck.round.phase != table::Phase::Betting) return;
    DrawChipRack(view);
    DrawEarnChipsButton(view);
    const Rect square = table::BetSquare(deck.engine.screen);
    // Depends on the holdings and not on an open bet, so the box can also show a bet of 0.
    if (table::Holdings(deck) > 0) DrawBetBox(view, square.Center());
    if (!table::HasOpenBet(deck)) return;

    DrawDealButton(view);
    // The bet circle itself is the button, without a caption, so that a click on the chips takes
    // one back.
    if (view.gui.Button(square, view.styles.label)) table::TakeBackChip(deck);
    DrawHoldRing(view, square);
}

}  // namespace table_screen
