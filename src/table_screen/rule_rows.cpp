/*
 * Draws what the two rule editors have in common: a row with a rule's caption and its value as a
 * button, and the line that tells the house edge. DrawRuleRow reports a press and leaves the
 * change to its caller; the stored value is read afresh at each drawing. A rule's number is both
 * its index into the captions and its place down the list, so the order of the enumeration decides
 * both.
 */
#include "table_screen/rule_rows.h"

#include "services/number_text.h"

namespace table_screen {
namespace {

// clang-format off
/// In the order of `Rule`.
constexpr Localized kCaptions[table::kRuleCount] = {
    {"Deste Sayısı", "Deck Count:", "Número de Barajas", "Contagem de Baralhos", "Nombre De Paquets",
     "Количество Колод", "板面计数", "デッキ数"},
    {"Deste Kullanımı", "Deck Penetration:", "Penetración de Barajas", "Utilização do Baralho",
     "Utilisation Du Paquet", "Разделенная Колода", "板面穿透", "デッキ・ペネトレーション"},
    {"Kasa Davranışı", "Dealer Action:", "Acción del Croupier", "Jogada do Crupiê", "Action Du Croupier",
     "Действие Дилера", "庄家操作", "ディーラーのアクション"},
    {"Yirmibir Ödülü", "Blackjack Payout:", "Pago por Blackjack", "Pagamento Blackjack", "Gains Blackjack",
     "Выплата Блэкджека", "二十一点比率", "ブラックジャックでペイアウト"},
    {"Charlie Kuralı", "Charlie Win:", "Victoria Charlie", "Vitória Charlie", "Victoire de Charlie",
     "Выигрыш Чарли", "Charlie赢", "チャーリーで勝利"},
    {"Katlama Kısıtı", "D.Down Restriction:", "Restricción a Doblar", "Restrição no Dobrar", "Doubler Restreint",
     "Запрет на Дабл", "加倍限制", "ダブル・ダウン制限"},
    {"Ayrık Karta x2", "D.Down After Split:", "Doblar tras Dividir", "Dobrar Após Divisão",
     "Doub. Après Séparation", "Дабл После Сплита", "加倍分开后", "スプリット後ダブル・ダウンする"},
    {"Üçe Katlama", "Triple-Down:", "Triplicar", "Triplicar", "Tripler", "Трипл", "三倍下注", "トリプル・ダウン"},
    {"Vazgeçme Hakkı", "Late Surrender:", "Rendirse Tarde", "Rendição Final", "Abandon Tardif", "Поздний Отказ",
     "后期放弃", "サレンダーを遅らせる"},
    {"Ayrık As'a Çekmek", "Hit Split Aces:", "Pedir al Dividir Ases", "Pedir Ás Dividido", "Tirer As Séparés",
     "Более После Сплите", "命中分开王牌", "スプリットのエースをヒットする"},
};
// clang-format on

// In screen heights.
constexpr double kRowStep = 0.05;
constexpr double kCaptionsEnd = 0.0125;
constexpr double kValuesStart = 0.034375;
constexpr double kButtonWidth = 0.3125;
constexpr double kButtonHeight = 0.0375;

/// Of the captions that are the longest in Japanese.
constexpr double kLongJapaneseCaptionSize = 0.017;

double CaptionSize(const View& view, const RuleList& list, table::Rule rule) {
    using enum table::Rule;
    // In Japanese these three bypass the list's own size: both editors give 0.02 there, and these
    // captions get 0.017.
    const bool longInJapanese =
        rule == BlackjackPayout || rule == DoubleDownAfterSplit || rule == HitSplitAces;
    if (longInJapanese && view.deck.language == services::LanguageIndex::Japanese)
        return kLongJapaneseCaptionSize;
    return view(list.captionSize);
}

double ValueSize(const View& view, const RuleList& list, table::Rule rule) {
    return view(rule == table::Rule::DealerAction ? list.dealerActionSize : list.valueSize);
}

Color EdgeColor(float edge) {
    const float pale = 1 - platform::Clamp01(edge >= 0 ? 1.2f * edge : edge / -3);
    return edge >= 0 ? Color{1, pale, pale} : Color{pale, 1, pale};
}

}  // namespace

// A rule inserted into the enumeration needs its captions at the same place in the table, or the
// later rows change names.
std::string_view RuleCaption(const View& view, table::Rule rule) {
    return view(kCaptions[static_cast<int>(rule)]);
}

bool DrawRuleRow(const View& view, const Sheet& sheet, const RuleList& list, table::Rule rule,
                 std::string_view caption) {
    const double down = list.firstRow + kRowStep * static_cast<int>(rule);
    view.gui.Label(sheet.Line(-list.margin, kCaptionsEnd, down),
                   sheet.Text(CaptionSize(view, list, rule)).Aligned(Anchor::MiddleRight), caption);

    // The button reaches further right than the texts may. With a margin of 0.243 it ends at
    // 0.346875, so the value is padded by 0.103875 screen heights to stay within the margin.
    const auto beyondMargin = static_cast<float>((kValuesStart + kButtonWidth - list.margin) * view.h);
    // A value of two lines may fill the whole row.
    const auto overflow = static_cast<float>((kRowStep - kButtonHeight) / 2 * view.h);
    const Style value = sheet.Text(ValueSize(view, list, rule))
                            .Aligned(Anchor::MiddleLeft)
                            .Colored(platform::kLimeInk)
                            .Padded({0, -overflow, beyondMargin, -overflow})
                            .Fitted(platform::Fit::Box);
    return view.Click(sheet.Area(kValuesStart, down - kButtonHeight / 2, kButtonWidth, kButtonHeight), value,
                      table::RuleValueLabel(view.deck.prefs, rule, view.deck.language));
}

void DrawHouseEdge(const View& view, double down, const Style& captionStyle, std::string_view caption,
                   const Style& valueStyle) {
    // A sheet of its own, without a shift, keeps this line in place while a panel slides.
    const Sheet sheet{view};
    const float edge = view.deck.slides.houseEdge;
    view.gui.Label(sheet.Line(-0.21, 0.03, down), captionStyle.Aligned(Anchor::MiddleRight), caption);
    view.gui.Label(sheet.Line(0.05, 0.21, down),
                   valueStyle.Aligned(Anchor::MiddleLeft).Colored(EdgeColor(edge)),
                   services::FixedNumber(edge, 2, view.deck.engine.device.UserLocale()) + "%");
}

}  // namespace table_screen
