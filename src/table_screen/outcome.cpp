/*
 * Shows how a finished round ended: a banner per hand, the prize with its rays, and the place of
 * the player's total. An unsplit hand gets a half banner that joins the total's box, and a split
 * gets two tilted banners. The half banner and PlayerTotalBox both take their measures from
 * HalfBannerWidth and CardTotalLeft, so a change to either moves both. Scales, slides and the
 * round's time come from the deck, and nothing here changes them.
 */
#include "table_screen/outcome.h"

#include "platform/utf8.h"
#include "services/number_text.h"
#include "table/play/round_end.h"

namespace table_screen {
namespace {

using table::Outcome;
using table::PlayerHand;
using table::Result;

struct OutcomeText {
    Outcome outcome;
    Localized text;
};

// clang-format off
constexpr OutcomeText kOutcomeTexts[] = {
    {Outcome::Busted, {"Yandın!", "Busted!", "¡Te Pasaste!", "Você Rebentou!", "Vous Brulez!", "Перебор!",
        "您输了！", "負けました！"}},
    {Outcome::DealerBusted, {"Kasa Yandı!", "Dealer Busted!", "¡Ganaste!", "Crupiê Perdeu!", "Croupier Brulé!",
        "Перебор Дилера!", "您赢了！", "勝ちました！"}},
    {Outcome::Won, {"Kazandın!", "You Won!", "¡Ganaste!", "Você Ganhou!", "Vous Gagnez!", "Вы Выиграли!",
        "您赢了！", "勝ちました！"}},
    {Outcome::Lost, {"Kaybettin!", "You Lost!", "¡Perdiste!", "Você Perdeu!", "Vous Perdez!", "Вы Проиграли!",
        "您输了！", "負けました！"}},
    {Outcome::Push, {"Berabere!", "Push!", "¡Empatado!", "Devolver!", "Égalité!", "Ничья!", "平局\u200f！",
        "引き分け！"}},
    {Outcome::Natural, {"Yirmibir!", "Blackjack!", "¡Blackjack!", "Blackjack!", "Blackjack!", "Блэкджек!",
        "二十一点！", "ブラックジャック！"}},
    {Outcome::DealerBlackjack, {"Kasa Yirmibir Çekti!", "Dealer Blackjack!", "¡Croupier Blackjack!",
        "Crupiê com Blackjack!", "Blackjack Croupier!", "У Дилера Блэкджек!", "庄家二十一点！", "負けました！"}},
    {Outcome::InsurancePaid, {"Sigortan Kazandı!", "Insurance Paid Pack!", "¡Apuesta Seguros Ganó!",
        "Seguro Devolvido!", "L'Assurance Vous À Remboursé!", "Страховка Выплачена Обратно!", "保险偿还！",
        "払い戻せるインシュランス！"}},
    {Outcome::FiveCardCharlie, {"5 Kart!", "5 Cards!", "¡5 Cartas!", "5 Cartas!", "5 Cartes!", "5 Карт!",
        "5张纸牌！", "５ カード！"}},
    {Outcome::SevenCardCharlie, {"7 Kart!", "7 Cards!", "¡7 Cartas!", "7 Cartas!", "7 Cartes!", "7 Карт!",
        "7张纸牌！", "7 カード！"}},
    {Outcome::Surrendered, {"Teslim Oldun!", "You Surrendered!", "¡Te rendiste!", "Você Desistiu!",
        "Vous avez abandoné!", "Вы Отказались!", "您放弃！", "サレンダーしました！"}},
};
// clang-format on

/// In screen heights. The scripts that are wide for their size are set smaller.
constexpr PerLanguage<double> kHalfBannerSize{0.022, 0.022, 0.022, 0.022, 0.022, 0.019, 0.019, 0.016};
/// The room for one character of a half banner, in sizes of its text.
constexpr PerLanguage<double> kCharacterWidth{0.48, 0.48, 0.48, 0.48, 0.48, 0.57, 0.97, 0.97};
// In degrees, for both hands of a split.
constexpr float kSplitBannerTilt = -25;

bool IsOnyx(const View& view) {
    return view.deck.theme.id == services::ThemeId::Onyx;
}

/// Empty while the hand is open.
std::string_view LabelOf(const View& view, const PlayerHand& hand) {
    // Outcome::None has no entry in the table, so an open hand finds nothing and gets the empty
    // text, which counts as zero characters in the width.
    const auto found = std::ranges::find(kOutcomeTexts, hand.outcome, &OutcomeText::outcome);
    return found == std::end(kOutcomeTexts) ? std::string_view() : view(found->text);
}

/// On the Onyx table's black banners it is the text that has the result's colour.
Style BannerStyle(const View& view, const ResultStyles& styles, const PlayerHand& hand, double size) {
    const Result result = hand.GetResult();
    // Any result other than won or lost, such as a push, gets yellow. On the other themes the text
    // is white, and the style chosen by the result makes the difference.
    const Color onBlack = result == Result::Won    ? platform::kLimeInk
                          : result == Result::Lost ? platform::kRedInk
                                                   : Color{1, 1, 0};
    return styles.For(result).Sized(size).Bold().Colored(IsOnyx(view) ? onBlack : platform::kWhite);
}

int HalfBannerSize(const View& view) {
    // Rounded in one place so that the width is estimated with the same size the text is drawn in.
    return platform::RoundToInt(view(kHalfBannerSize) * view.h);
}

double CardTotalLeft(const View& view) {
    // Where the total stands before it slides, moving out as the fan grows. At a height of 900 a
    // side is 50, so two cards put it 0.9 × 50 = 45 right of the middle and each further card adds
    // 5.
    return view.centerX + (0.7 + 0.1 * view.deck.round.player.Count()) * view.h / 18;
}

/// Wide enough for its text, and at least so wide that it is centred together with the total.
double HalfBannerWidth(const View& view) {
    // Characters are counted rather than bytes, since most of the languages here have letters that
    // take several bytes in UTF-8.
    const auto characters = platform::CharacterCount(LabelOf(view, view.deck.round.player));
    const double side = view.h / 18.0;
    // At a height of 900, "You Won!" needs 90 + 0.48 × 20 × 8 = 166.8. The cap leaves room on the
    // screen for the total beside the banner.
    const double forText = std::min(
        0.8 * view.eighth + view(kCharacterWidth) * HalfBannerSize(view) * static_cast<double>(characters),
        view.w - 1.5 * side);
    // The minimum keeps the total from sliding left over the cards. With two cards at a height of
    // 900 it is 2 × 45 + 75 = 165, so "Push!", which needs only 138, is widened to it. At exactly
    // this width the centred place equals CardTotalLeft.
    return std::max(forText, 2 * (CardTotalLeft(view) - view.centerX) + 1.5 * side);
}

void DrawHalfBanner(const View& view) {
    const PlayerHand& hand = view.deck.round.player;
    const Rect total = PlayerTotalBox(view);
    const float unit = total.height;
    const double width = HalfBannerWidth(view);
    const Style style = BannerStyle(view, view.styles.halfBanners, hand, HalfBannerSize(view));

    const float scale = view.deck.zooms.prizeScale;
    const auto zoom = view.gui.Zoom(view.Pulsing(scale, 0.015f), {total.Right(), total.y + 0.625f * unit});
    const auto fade = view.gui.Fade(scale);
    // Ends at the middle of the total, which covers the last half unit; the right padding of 0.65
    // keeps the text clear of it. Once the slide is complete, the pair is centred: in the example
    // of 166.8 it reaches 95.9 to either side of the middle.
    view.gui.Box({total.Center().x - width, total.y, width, 1.3f * unit},
                 style.Padded({0.6f * unit, 0, 0.65f * unit, 0.32f * unit}).Fitted(), LabelOf(view, hand));
}

/// Across one hand of a split. `left` and `pivotX` are eighths of the height from the middle.
void DrawSplitBanner(const View& view, const PlayerHand& hand, double left, double pivotX, bool rises) {
    const double e = view.eighth;
    // In eighths, for each card after the second: four cards give 0.16.
    const double rise = 0.08 * (view.deck.round.player.Count() - 2);
    const Vec2 pivot{view.centerX + pivotX * e, (6.07 - rise) * e};
    // Zoom and turn share a pivot close to the banner's own centre, so it pulses and tilts nearly
    // in place.
    const auto zoom = view.gui.Zoom(view.Pulsing(view.deck.zooms.prizeScale), pivot);
    const auto turn = view.gui.Rotate(kSplitBannerTilt, pivot);
    view.Banner({view.centerX + left * e, (5.85 - (rises ? rise : 0)) * e, 2.2 * e, 0.45 * e},
                BannerStyle(view, view.styles.banners, hand, 0.17 * e), LabelOf(view, hand));
}

}  // namespace

void DrawOutcomeBanners(const View& view) {
    const table::Round& round = view.deck.round;
    if (!table::IsOutcomeShown(view.deck) || round.player.outcome == Outcome::None) return;
    // Only a split goes on from here, so the scaling by scaleFactor below does not touch the half
    // banner.
    if (!round.IsSplit()) return DrawHalfBanner(view);
    const auto fit = view.gui.Zoom(view.deck.data.scaleFactor, {view.centerX, 6.07 * view.eighth});
    DrawSplitBanner(view, round.player, -2.25, -1.125, false);
    // A busted split hand keeps its banner at the lower place however many cards were drawn.
    DrawSplitBanner(view, round.split, 0.05, 1.075, !round.split.IsBusted());
}

void DrawPrize(const View& view) {
    const table::Deck& deck = view.deck;
    // One winning hand is enough. If the other hand of a split lost, its banner says so while the
    // prize still shows.
    if (!table::IsOutcomeShown(deck) || !deck.round.AnyHand(Result::Won)) return;
    const double e = view.eighth;
    const Vec2 center{view.centerX, 4.25 * e};
    const std::string amount = view.Grouped(deck.round.player.prize + deck.round.split.prize);
    const auto margin = static_cast<float>(0.75 * e);

    const auto zoom = view.gui.Zoom(view.Pulsing(deck.zooms.prizeScale), center);
    // Drawn before the prize so that it lies behind, and inside the zoom so that it pulses along.
    // It turns by 50 degrees for each unit of roundTime.
    DrawGlow(view, Rect::Around(center, {3 * e, 3 * e}), 50 * deck.round.roundTime, deck.zooms.prizeScale);
    view.gui.Box(Rect::Around(center, {3 * e, 1.5 * e}),
                 view.styles.prize.Sized(view.h / 30).Bold().Padded({margin, 0, margin, 0}).Fitted(),
                 services::WithMoneyUnit(amount, deck.language));
}

Rect PlayerTotalBox(const View& view) {
    const double side = view.h / 18.0;
    const double left = CardTotalLeft(view);
    const double centered = view.centerX + (HalfBannerWidth(view) - 1.5 * side) / 2;
    const double shift = view.deck.slides.outcomeShift;
    // The last cards of a long fan stand higher.
    const double rise = (0.74 + 0.05 * std::min(view.deck.round.player.Count(), 7)) * side;
    // A shift of 0 leaves the total beside the cards and 1 brings it to its centred, raised place,
    // with values between moving it in a straight line. The full rise is 0.84 of a side with two
    // cards and stops growing at seven, with 1.09.
    return {left + (centered - left) * shift, 5.24 * view.eighth - rise * shift, side, side};
}

void DrawGlow(const View& view, const Rect& rect, float degrees, float alpha) {
    // The tint and the turn have to outlive the Box call. Turning about the rectangle's own centre
    // keeps the rays in place.
    const auto tint =
        view.gui.Tint(SetAlpha(IsOnyx(view) ? platform::kWhite : Color::Bytes(255, 255, 123), alpha));
    const auto turn = view.gui.Rotate(degrees, rect.Center());
    view.gui.Box(rect, view.styles.glow);
}

}  // namespace table_screen
