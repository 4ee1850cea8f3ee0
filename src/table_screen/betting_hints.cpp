/*
 * Draws at most one teaching hint for each call: words in the player's language with a still
 * picture or a moving hand. table::CurrentBettingHint makes the choice, and DrawBettingHint turns
 * it into a drawing under one fade that covers whatever the helpers draw. All words end up in
 * Write, whether they belong in the wide strip under the bet, in the narrow column left of it or
 * near the shoe. The still pictures get their place from PictureAt, in the same units as the
 * words. No state is kept between calls, so movement comes from the round's clock.
 */
#include "table_screen/betting_hints.h"

#include "table/play/betting.h"
#include "table/progress/teaching.h"

namespace table_screen {
namespace {

using table::BettingHint;

// clang-format off
constexpr Localized kTapChips{"Başlamak için pullara tıkla!", "<b>Tap on chips</b> to bet!",
    "Pulsa las fichas para apostar.", "Toque nas fichas para apostar!", "Tapez les jetons pour miser!",
    "Ставка - Кликните Фишки!", "点击筹码以下注！", "ベットするにはチップをタップします！"};
constexpr Localized kRebet{"Aynı bahis için çift tıkla!", "<b>Double-tap</b> to rebet!",
    "Pulsa dos veces\npara re-apostar.", "Duplo-toque para\nre-apostar!", "Tapez 2 fois\npour remiser!",
    "Изменить\nСтавку-Кликните Дважды!", "双击以重新下注！", "ダブル-もう一度\nベットするにはタップします！"};
constexpr Localized kAllIn{"Tüm parayı koymak için cihazı ileri\nsalla ya da parmağını paralar\nüstünde hızlıca kaydır!",
    "<b>Swing</b> device forward\n or <b>swipe</b> on the chips\nto bet all!",
    "Lleva el dispositivo hacia adelante\no arrastra tu dedo en las fichas\npara apostarás todas.",
    "Incline o dispositivo para a\nfrente ou passe o dedo nas\nfichas para apostar tudo.",
    "Balancez votre appareil vers\nl'avant ou glissez votre doigt sur\nles jetons pour à parier tout.",
    "Встряхните устройство вперед или\nпроведите пальцем по фишкам\nчтобы поставить на все.",
    "向前旋转装置或在筹码上滑\n动您的手指，以全力以赴",
    "進むには端末を振り、またはチッ\nプの上で指をスワイプすればす\nべてのチップを賭けれます"};
// Only Turkish and English have words. The six empty entries make DrawTapShoe return early, so
// those languages get no picture either.
constexpr Localized kTapShoe{"Kalan kart\nsayısını görmek\niçin kartlara\ndokunun.",
    "<b>Tap the shoe</b>\nto reveal how\nmany cards are\nstill in play.", "", "", "", "", "", ""};
constexpr Localized kTapBet{"Geri almak için\npula tıkla!", "<b>Tap</b>\non your bet\nto retrieve it!",
    "Pulsa tu\napuesta\npara retirarla", "Toque na\nsua aposta\npara recuperá-la!",
    "<b>Tapez</b>\nvotre mise\npour l'annuler!", "Чтобы забрать ставку,\nкликните на нее!",
    "点击您的赌\n注以恢复它！", "それを回収するには、\n自分のベットをタップしてください"};
constexpr Localized kHoldBet{"Hepsini almak\niçin basılı tut!", "<b>Tap and hold</b>\nto retrieve all!",
    "Pulsa y sostén\npara retirar todo", "Toque e segure para\nrecuperar tudo!",
    "Tapez et maintenez\npour tout annuler", "Забрать Все - Кликните\nи Задержите!", "点击并按住以恢复所有！",
    "すべてを回収するには、\nタップしてホールドしてください"};
constexpr Localized kSwingBack{"Bahsi geri almak için\ncihazı ters yönde çek.",
    "<b>Swing</b> the device <b>backwards</b>\nto retrieve your bet.",
    "Lleva el dispositivo hacia atrás\npara retirar tu apuesta.",
    "Incline o dispositivo para trás\npara recuperar a sua aposta.",
    "Balancez votre appareil vers\nl'arrière pour annuler votre mise.",
    "Встряхните устройство назад,\nчтобы забрать свою ставку.", "向后旋转装置，以恢复您的赌注。",
    "端末を振ると、ベットを元\nへ戻すのに戻ります。"};
// clang-format on

constexpr PerLanguage<int> kTapChipsDivisor{27, 27, 27, 28, 28, 28, 28, 35};
// The screen height is divided by this to give the text size, so a larger number means smaller
// letters: 27 gives 40 at a height of 1080.
constexpr PerLanguage<int> kRebetDivisor{27, 27, 27, 27, 27, 27, 27, 28};
constexpr int kBesideBetDivisor = 40;

// Hints are laid out in eighths of the height: across from the middle, and down from the top.
constexpr double kPictureSide = 0.6;
constexpr double kTextHeight = 1;

/// Where the bet circle is small, the hints move up to it.
double Lift(const View& view) {
    // In eighths of the height, and subtracted from a position measured from the top, so 0.3 moves
    // a hint up.
    return view.deck.theme.HasLargeBetCircle() ? 0 : 0.3;
}

// Only the width can be chosen, and it may be negative: the rectangle then runs to the left of
// `left`. The height stays at kPictureSide.
Rect PictureAt(const View& view, double left, double top, double width = kPictureSide) {
    const double e = view.eighth;
    return {view.centerX + left * e, top * e, width * e, kPictureSide * e};
}

// The turn lasts until the function returns, so it affects this one picture and nothing drawn
// afterwards.
void DrawTurned(const View& view, const Rect& rect, float degrees, const Style& picture) {
    const auto turn = view.gui.Rotate(degrees, rect.Center());
    view.gui.Box(rect, picture);
}

/// Centred on the line `down`, in as much of the room from `left` to `right` as is on the screen.
void Write(const View& view, double left, double right, double down, const Style& style,
           std::string_view text) {
    // Keeps a margin of 2% of the width at each side. On a screen half as wide as it is high, the
    // strip from -2.25 to 2.25 would need 0.5625 heights but has only 0.5, so both ends are cut
    // back.
    const double from = std::max(view.centerX + left * view.eighth, 0.02 * view.w);
    const double to = std::min(view.centerX + right * view.eighth, 0.98 * view.w);
    // `down` is the middle of the line of text, so the box starts half a text height above it:
    // 6.04 gives a box from 5.54 to 6.54 eighths. The size passed in is multiplied by the scale
    // factor here, so callers must not apply it themselves.
    view.gui.Label({from, (down - kTextHeight / 2) * view.eighth, to - from, kTextHeight * view.eighth},
                   style.Sized(style.text.size * view.deck.data.scaleFactor).Fitted(platform::Fit::Box),
                   text);
}

void WriteUnderBet(const View& view, double down, int divisor, const Localized& text) {
    Write(view, -2.25, 2.25, down - Lift(view), view.styles.label.Sized(view.h / divisor), view(text));
}

// Uses the column from 2.15 to 0.7 eighths left of the middle, which leaves the bet itself
// uncovered.
void WriteBesideBet(const View& view, const Localized& text) {
    // A copy, because the line breaks are erased below and the constant text can't be changed.
    std::string words(view(text));
    // Its lines are far longer than this column is wide, and it may break anywhere.
    if (view.deck.language == services::LanguageIndex::Japanese) std::erase(words, '\n');
    Write(view, -2.15, -0.7, 5.04 - Lift(view), view.styles.label.Sized(view.h / kBesideBetDivisor).Wrapped(),
          words);
}

/// A hand that draws a line along the rack, again and again.
void DrawSwipingHand(const View& view) {
    // One pass takes 1.5 seconds. The line grows by 0.28 heights a second, so it runs from 0.23
    // heights left of the middle to 0.19 right of it before it starts again.
    constexpr float kPassSeconds = 1.5f;
    const double h = view.h;
    const float elapsed = platform::Repeat(view.deck.round.roundTime, kPassSeconds);
    const Rect line{view.centerX - 0.23 * h, 7.34 * view.eighth, 0.28 * h * elapsed, 0.01 * h};
    // The wave rises from 0 to 1 by the middle of the pass and falls back to 0 at its end, which
    // hides the jump back to the start. The square root keeps the hand visible for longer: a
    // quarter of the way through, 0.5 becomes about 0.71.
    const auto fade = view.gui.Fade(std::sqrt(platform::TriangleWave(2 * elapsed / kPassSeconds, 1)));
    {
        // Multiplied by the current tint so that the fade above still counts. The block ends
        // before the hand is drawn, so only the line is gold.
        const auto gold = view.gui.Tint(view.gui.CurrentTint() * kColorGold);
        view.gui.Box(line, view.styles.white);
    }
    // Placed at the line's right end, so the hand seems to draw it.
    view.gui.Box({line.Right(), 7.25 * view.eighth, 0.85 * h / 11, 0.57 * h / 11}, view.styles.hand);
}

void DrawTapShoe(const View& view) {
    if (view(kTapShoe).empty()) return;
    Write(view, -0.3, 1.4, 1.99, view.styles.label.Sized(view.h / 48), view(kTapShoe));
    DrawTurned(view, PictureAt(view, 1.4, 1.6), 90, view.styles.hit);
}

}  // namespace

void DrawBettingHint(const View& view) {
    const table::Deck& deck = view.deck;
    const Styles& styles = view.styles;
    // With its negative width, this picture covers the 0.6 eighths to the left of the middle.
    const Rect onBet = PictureAt(view, 0, 4.85, -kPictureSide);
    // Held until the function returns, so the drawing calls inside the return statements are still
    // faded. An open bet selects a different fade from an empty table.
    const auto fade = view.gui.Fade(
        view.HintAlpha(table::HasOpenBet(deck) ? deck.fades.alphaPitch : deck.fades.alphaBetsOrBankrupt));
    switch (table::CurrentBettingHint(deck)) {
        case BettingHint::None: return;
        case BettingHint::TapChips:
            WriteUnderBet(view, 6.04, view(kTapChipsDivisor), kTapChips);
            return DrawTurned(view, PictureAt(view, -0.3, 6.35 - Lift(view)), 180, styles.betting);
        case BettingHint::Rebet:
            WriteUnderBet(view, 6.15, view(kRebetDivisor), kRebet);
            return view.gui.Box(PictureAt(view, -0.35, 4.6), styles.hit);
        // The words are lifted for a small bet circle, but the hand stays at the fixed height that
        // DrawSwipingHand gives it.
        case BettingHint::AllIn: WriteUnderBet(view, 6.27, 35, kAllIn); return DrawSwipingHand(view);
        case BettingHint::TapShoe: return DrawTapShoe(view);
        case BettingHint::TapBet: WriteBesideBet(view, kTapBet); return view.gui.Box(onBet, styles.betting);
        case BettingHint::HoldBet: WriteBesideBet(view, kHoldBet); return view.gui.Box(onBet, styles.hit);
        case BettingHint::SwingBack:
            WriteBesideBet(view, kSwingBack);
            return view.gui.Box(PictureAt(view, -1.7, 5.7 - Lift(view)), styles.swingRetrieve);
    }
}

}  // namespace table_screen
