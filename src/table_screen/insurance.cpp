/*
 * Draws the insurance offer with its price, and the message shown when the dealer turns out to
 * have no blackjack. The offer depends on CanInsure and hands a press straight to the table's buy
 * or decline action. The message depends only on an animated scale in the deck. Both use zoom and
 * fade objects that must stay alive until their banner is drawn.
 */
#include "table_screen/insurance.h"

#include "services/number_text.h"
#include "table/play/actions.h"

namespace table_screen {
namespace {

// clang-format off
constexpr Localized kQuestion{"Sigortalayacak mısın?", "Buy Insurance?", "¿Comprar Seguro?", "Comprar Seguro?",
    "Acheter l'Assurance?", "Купить Страховку?", "您要买保险吗？", "インシュランスを購入しますか？"};
constexpr Localized kNotBlackjack{"Yirmibir Çıkmadı!", "Not Blackjack!", "¡No hay Blackjack!", "Sem Blackjack!",
    "Pas Blackjack!", "Не Блэкджек!", "不是二十一点！", "ブラックジャックではありません！"};
// clang-format on
constexpr PerLanguage<int> kQuestionDivisor{32, 27, 32, 32, 32, 32, 32, 36};
/// In eighths of the height.
constexpr PerLanguage<double> kQuestionWidth{4.6, 4.2, 4.4, 4.4, 4.6, 4.4, 4.4, 4.6};
// Divides the screen's height to give the text size, so the 60 for the long Japanese sentence
// makes it the smallest.
constexpr PerLanguage<int> kNotBlackjackDivisor{35, 35, 45, 35, 35, 35, 35, 60};

void DrawQuestion(const View& view) {
    const table::Deck& deck = view.deck;
    // The limit is divided by scaleFactor because the zoom below multiplies by it again. On a
    // screen 450 wide with a factor of 1.2, the banner is at most 360 before the zoom and 432
    // after it, which is 96% of the screen.
    const double width = std::min(view(kQuestionWidth) * view.eighth, 0.96 * view.w / deck.data.scaleFactor);
    const auto zoom = view.gui.Zoom(view.Pulsing(deck.zooms.insuranceScale) * deck.data.scaleFactor,
                                    {view.centerX, 0.45 * view.h});
    view.Banner({view.centerX - width / 2, 4.05 * view.eighth, width, 0.68 * view.eighth},
                view.styles.banners.pushed.Sized(view.h / view(kQuestionDivisor)), view(kQuestion));
}

}  // namespace

void DrawInsurancePrompt(const View& view) {
    table::Deck& deck = view.deck;
    if (!table::CanInsure(deck)) return;
    const auto fade = view.gui.Fade(deck.fades.alphaInsurance);
    const double side = 0.65 * view.eighth;
    const double top = 7.25 * view.eighth;
    // Used on both sides, so the two answers stand equally far from the edges.
    const int margin = view.w / 16;
    if (view.gui.Button({margin, top, side, side}, view.styles.yes)) table::BuyInsurance(deck);
    if (view.gui.Button({view.w - side - margin, top, side, side}, view.styles.no))
        table::DeclineInsurance(deck);

    const std::string cost =
        services::WithMoneyUnit(view.Short(table::InsuranceCost(deck.round)), deck.language);
    // Centred over the yes button, whose middle is at margin + side / 2, since the cost belongs to
    // that answer.
    view.gui.Label(Rect::At({margin + side / 2, 7 * view.eighth}),
                   view.styles.label.Sized(view.h / 35).Bold(), "-" + cost);
    DrawQuestion(view);
}

void DrawNotBlackjack(const View& view) {
    const float scale = view.deck.zooms.notBlackjackScale;
    // Skips the drawing while the message is practically invisible. Above this the same value
    // serves as opacity and as size, so the message grows as it appears.
    if (scale <= 0.05f) return;
    const auto fade = view.gui.Fade(scale);
    const auto zoom = view.gui.Zoom(view.Pulsing(scale), {view.centerX, 2.4 * view.eighth});
    view.Banner({view.centerX - 0.3 * view.column, 2.1 * view.eighth, 0.6 * view.column, 0.5 * view.eighth},
                view.styles.banners.won.Sized(view.h / view(kNotBlackjackDivisor)), view(kNotBlackjack));
}

}  // namespace table_screen
