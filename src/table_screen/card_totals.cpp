/*
 * Draws the dealer's total and then the total of one player hand, or of two after a split. Each
 * path works out a box, sets a zoom about its centre and hands a Total to DrawTotal, which formats
 * the number and widens the box for a soft hand. TotalOf gives the player's hands their colour and
 * style, while the dealer's are chosen separately.
 */
#include "table_screen/card_totals.h"

#include "table/play/round_end.h"
#include "table_screen/outcome.h"

namespace table_screen {
namespace {

using table::kTwentyOne;
using table::PlayerHand;

/// The width of a soft total's box, in widths of a plain one.
constexpr float kSoftWidth = 2.15f;

struct Total {
    int value;
    bool soft;  ///< Shown both ways: "7 / 17".
    Color color;
    const Style& plainStyle;
};

/// `growth` is the share of a soft total's extra width that goes to the left of `box`.
void DrawTotal(const View& view, Rect box, const Total& total, float growth = 0) {
    std::string text = std::to_string(total.value);
    if (total.soft) {
        // The value counts an ace as 11, so taking off 10 gives the other way to read the hand.
        text = std::to_string(total.value - 10) + " / " + text;
        // With a box 40 wide and a growth of 0.5, the extra width is 46 and the box moves 23 to
        // the left, so it stays centred. With a growth of 0 it widens to the right only.
        box.x -= growth * (kSoftWidth - 1) * box.width;
        box.width *= kSoftWidth;
    }
    const Style& style = total.soft ? view.styles.softTotal : total.plainStyle;
    view.gui.Box(box, style.Sized(view.h / 35).Bold().Colored(total.color), text);
}

Total TotalOf(const View& view, const PlayerHand& hand) {
    const int value = hand.BestHandTotal();
    const bool decided = table::IsOutcomeShown(view.deck);
    // A finished hand shows one number, and so does 21, which would otherwise read "11 / 21". The
    // result's style is used only once the outcome is shown, so the box does not give it away
    // early.
    return {value, hand.IsSoft() && !hand.finished && value < kTwentyOne,
            value == kTwentyOne ? platform::kLimeInk
            : hand.IsBusted()   ? platform::kRedInk
                                : platform::kWhite,
            decided ? view.styles.resultTotals.For(hand.GetResult()) : view.styles.total};
}

void DrawDealerTotal(const View& view) {
    const table::Round& round = view.deck.round;
    if (round.dealer.cards.empty()) return;
    const double side = view.h / 18.0;
    // Moves right by a tenth of a side for each card: 0.9 sides from the middle with two cards,
    // 1.2 with five.
    const Rect box{view.centerX + (0.7 + 0.1 * round.dealer.Count()) * side,
                   0.01 * view.w + 0.86 * view.eighth, side, side};
    const int value = round.DealerHandViewableTotal();
    // While the hole card is closed, the total is never shown both ways.
    const bool soft = !round.hole.IsClosed() && round.dealer.IsSoft() && value < kTwentyOne;
    // The pivot is the centre of the plain box. DrawTotal widens its own copy, so a soft total
    // does not shift the pivot.
    const auto zoom = view.gui.Zoom(view.deck.zooms.dealerTotalScale, box.Center());
    DrawTotal(view, box,
              {value, soft, value > kTwentyOne ? platform::kRedInk : platform::kWhite, view.styles.total});
}

void DrawPlayerTotal(const View& view) {
    const table::Round& round = view.deck.round;
    const Rect box = PlayerTotalBox(view);
    const auto zoom = view.gui.Zoom(view.deck.zooms.playerTotalScale, box.Center());
    // The glow comes first so that the number is drawn over it. Split hands get no glow.
    if (round.player.BestHandTotal() == kTwentyOne) {
        DrawGlow(view, Rect::Around(box.Center(), Vec2{box.width, box.height} * 1.8f), -40 * round.roundTime,
                 1);
    }
    DrawTotal(view, box, TotalOf(view, round.player));
}

/// Clear of the indices of a hand of a split, whose first card lies at the world point `place`.
void DrawSplitTotal(const View& view, const PlayerHand& hand, Vec2 place, float scale) {
    const double side = view.h / 18.0;
    // Only the horizontal place follows the cards; the height is fixed by the screen.
    const float x = view.deck.engine.world.WorldToScreen(place * view.deck.data.scaleFactor).x;
    const Rect box{x - side / 2, 6.7 * view.eighth - 4.25 * side, side, 0.9 * side};
    const auto zoom = view.gui.Zoom(scale, box.Center());
    DrawTotal(view, box, TotalOf(view, hand), 0.5f);
}

}  // namespace

void DrawCardTotals(const View& view) {
    const table::Deck& deck = view.deck;
    const table::Round& round = deck.round;
    // The dealer's total depends on this test too, so it is hidden whenever the player has no
    // cards.
    if (deck.options.cardTotalDisabled || round.player.cards.empty() || round.phase == table::Phase::Clearing)
        return;
    DrawDealerTotal(view);
    if (!round.IsSplit()) return DrawPlayerTotal(view);
    DrawSplitTotal(view, round.player, table::kMainHandAfterSplit, deck.zooms.playerTotalScale);
    DrawSplitTotal(view, round.split, table::kSplitHand, deck.zooms.splitTotalScale);
}

}  // namespace table_screen
