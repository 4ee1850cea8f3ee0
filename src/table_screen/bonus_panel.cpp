/*
 * Draws the panel that offers chips for a video, and passes its two clicks on to the table: one
 * asks for the video, the other closes the panel. Everything is placed on a single Sheet shifted
 * by the slide value, and drawn under one zoom, so the parts move and grow together. The
 * connection decides whether the offer looks active, and the deck's pulse drives the sparkles.
 */
#include "table_screen/bonus_panel.h"

#include "table/controls/drawer.h"
#include "table/progress/bonuses.h"
#include "table_screen/notices.h"

namespace table_screen {
namespace {

// clang-format off
constexpr Localized kBonusText{"Kısa video izle, anında kazan!", "<b>Watch</b> short video to <b>earn chips!</b>",
    "¡Ver un video corto para ganar fichas!", "Assista a um curto vídeo e ganhe fichas!",
    "Regardez cette video pour gagner des jetons!", "Посмотрите короткое видео и заработайте фишки!",
    "看视频短片以赚取筹码！", "チップを稼ぐには、ショートビデオを視聴してください。"};
// clang-format on
/// In columns.
constexpr PerLanguage<double> kBonusTextSize{0.07, 0.07, 0.07, 0.064, 0.06, 0.059, 0.09, 0.06};

constexpr float kGreyed = 0.3f;

/// As the pulse rises they light up one after another.
struct Sparkle {
    // The first two are a position on the sheet; `lightsAt` is the pulse value at which the alpha
    // passes 0, and `rate` is how fast it grows from there.
    double left;
    double top;
    float lightsAt;
    float rate;
};

constexpr Sparkle kSparkles[] = {
    {-0.0125, 0.4734, 0, 1}, {-0.10625, 0.5117, 1, 2}, {0.01875, 0.5156, 1.5f, 0.5f}};

void DrawVideoButton(const View& view, const Sheet& sheet) {
    // Without an offer the button is dimmed but still drawn, and the call to RequestVideo below
    // does not test for an offer.
    const auto fade = view.gui.Fade(view.deck.connection.OffersVideo() ? 1 : kGreyed);
    if (view.Click(sheet.Square(-0.09375, 0.461, 0.18), view.styles.panels.sponsor))
        table::RequestVideo(view.deck);
}

void DrawSparkles(const View& view, const Sheet& sheet) {
    for (const Sparkle& sparkle : kSparkles) {
        // At a pulse of 1.25 the three alphas are 1.25, 0.5 and -0.125, so the last sparkle has
        // not lit up yet.
        const auto tint =
            view.gui.Tint({1, 0.9f, 0.4f, sparkle.rate * (view.deck.fades.plusColor - sparkle.lightsAt)});
        view.gui.Box(sheet.Square(sparkle.left, sparkle.top, 0.078), view.styles.panels.spark);
    }
}

}  // namespace

void DrawBonusPanel(const View& view) {
    table::Deck& deck = view.deck;
    // A slide of 0 leaves the sheet in place, and larger values move it left.
    const Sheet sheet = Sheet::SlidLeft(view, deck.slides.bonusLerp);
    const auto zoom = ZoomPanel(view);
    view.gui.Box(sheet.Centered(0.25, 0.5, 0.5), view.styles.panels.board);
    view.gui.Label(sheet.Centered(0.285, 0.42, 0.115),
                   sheet.Text(kColumn * view(kBonusTextSize)).Wrapped().Fitted(platform::Fit::Box),
                   view(kBonusText));
    DrawVideoButton(view, sheet);
    // Drawn after the button so that the sparkles lie on top of it.
    if (deck.connection.OffersVideo()) DrawSparkles(view, sheet);
    DrawVideoError(view, sheet, 0.68);
    DrawBonusRibbon(view, sheet.Point(-0.072, 0.485), kColorGold, view.Short(table::VideoBonus(deck)));
    if (view.Click(sheet.Square(0.19375, 0.225, 0.0625), view.styles.panels.close))
        table::CloseBonusPanel(deck);
}

}  // namespace table_screen
