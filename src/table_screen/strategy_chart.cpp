/*
 * Lays translated texts over the picture of the strategy card. The positions hang on one middle
 * line, which strategyDamp moves to the left: at 0 it is the middle of the screen, and at 1 it is
 * a whole screen's width away, where drawing stops.
 */
#include "table_screen/strategy_chart.h"

namespace table_screen {
namespace {

/// A text over the chart's picture, in screen heights: from the chart's middle line, and from the top.
struct ChartCaption {
    Localized text;
    double left;
    double top;
    double width;
};

// clang-format off
constexpr Localized kTitle{"Kasanın Gözüken Kartı", "Dealer's Up Card", "Carta Arriba del Croupier",
    "1ª Carta do Crupiê", "Première Carte Du Croupier", "Верхняя Карта Дилера", "庄家的第一张纸牌",
    "ディーラーの最初のカード"};
/// The longer titles sit a little higher.
constexpr PerLanguage<double> kTitleTop{0.003, 0.003, 0.0015, 0.0015, 0.0015, 0.0015, 0.0015, 0.0015};
constexpr ChartCaption kCaptions[] = {
    {{"Çek", "Hit", "Pedir", "Pedir", "Tirer", "Еще", "命中", "ヒット"}, -0.1284, 0.898, 0.068},
    {{"Dur", "Stand", "Plant.", "Parar", "Rester", "Дост.", "停止", "スタン."}, -0.1284, 0.935, 0.068},
    {{"Katla", "D.Down", "Doblar", "Dobrar", "Doubler", "Дабл", "加倍", "ダブルダ."}, -0.022, 0.898, 0.085},
    {{"Ayır", "Split", "Dividir", "Dividir", "Séparer", "Сплит", "分开", "スプリッ."}, -0.022, 0.935, 0.085},
    {{"Vazgeç", "Surrend.", "Rendirse", "Desistir", "Aband.", "От.", "放弃", "サレンダ."}, 0.1012, 0.898, 0.074},
};
constexpr Localized kYourHand{"Senin Elin", "Your Hand", "Tus Cartas", "A Sua Mão", "Votre Main", "Ваша Раздача",
    "您的纸牌", "自分のハンド"};
// clang-format on

}  // namespace

void DrawStrategyChart(const View& view) {
    const table::Deck& deck = view.deck;
    if (deck.slides.strategyDamp >= 1) return;
    const int h = view.h;
    const double middle = view.centerX - static_cast<double>(deck.slides.strategyDamp) * view.w;
    const Style label = view.styles.label.Sized(h / 50);

    const auto fade = view.gui.Fade(deck.fades.alphaStrategy);
    view.gui.Box({middle - 0.185 * h, 0.01 * h, 0.37 * h, 0.98 * h}, view.styles.strategyCard);
    const auto draw = [&](const ChartCaption& caption) {
        view.gui.Label({middle + caption.left * h, caption.top * h, caption.width * h, 0.05 * h},
                       label.Aligned(Anchor::MiddleLeft).Fitted(), view(caption.text));
    };
    // The title's top depends on the language, so its caption is put together here and not in the
    // table.
    draw({kTitle, -0.124, view(kTitleTop), 0.295});
    for (const ChartCaption& caption : kCaptions) draw(caption);

    // The text is right-aligned on one point and turned about that same point, so its end stays
    // there however long the translation is. The turn lasts until the function returns; a label
    // added below would be turned too.
    const Vec2 sideEnd{middle - 0.1705 * h, 0.07 * h};
    const auto turn = view.gui.Rotate(-90, sideEnd);
    view.gui.Label(Rect::At(sideEnd), label.Aligned(Anchor::MiddleRight), view(kYourHand));
}

}  // namespace table_screen
