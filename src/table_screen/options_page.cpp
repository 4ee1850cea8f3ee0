/*
 * Draws the settings page with one row per option, each a caption and a check box. The row number
 * is the link between them: it is cast to the option, picks the caption and sets the height. The
 * box shows the state read from the deck, and a press on it is passed to Toggle, so nothing is
 * stored here.
 */
#include "table/controls/settings.h"
#include "table_screen/settings_pages.h"

namespace table_screen {
namespace {

// clang-format off
constexpr Localized kTitle{"AYARLAR", "SETTINGS", "AJUSTES", "DEFINIÇÕES", "OPTIONS", "Настройки", "设置", "設定"};

/// In the order of `Option`.
constexpr Localized kCaptions[table::kOptionCount] = {
    {"Sallama", "Hand Gestures", "Gestos Manuales", "Gestos de Mão", "Mouvem. de Main", "Жесты Рукой", "手势",
     "ジェスチャーをハンドする"},
    {"Kaydırma", "Finger Gestures", "Gestos Táctiles", "Gestos de Toque", "Mouvem. de Doigts", "Жесты Касанием",
     "触摸手势", "ジェスチャーをタッチする"},
    {"Ses", "Sound", "Sonido", "Som", "Son", "Звук", "声音", "サウンド"},
    {"Seviye Bonusu", "Level Up Bonus", "Bono de Nivel", "Bónus de Nível", "Bonus De Niveau", "Бонус Уровне",
     "升级奖励", "レベルアップ・ボーナス"},
    {"Kart Toplamı", "Card Totals", "Totales de Cartas", "Totais de Cartas", "Total Des Cartes", "Общяя Сумма Карт",
     "纸牌总量", "カード合計"},
    {"Bildirimler", "Notifications", "Notificaciones", "Notificações", "Notifications", "Уведомления", "通知", "通知"},
};
// clang-format on
constexpr PerLanguage<int> kCaptionDivisor{26, 35, 36, 36, 36, 36, 26, 43};

/// A caption that is drawn at a size of its own.
struct Sizing {
    // This and `language` must both match for the divisor to apply.
    table::Option option;
    services::LanguageIndex language;
    int divisor;
};

// The exceptions to kCaptionDivisor. They work both ways: the long Russian caption shrinks from 36
// to 40, while the short Japanese ones grow from 43 to 34.
constexpr Sizing kSizings[] = {
    {table::Option::CardTotals, services::LanguageIndex::Russian, 40},
    {table::Option::Sound, services::LanguageIndex::Japanese, 34},
    {table::Option::CardTotals, services::LanguageIndex::Japanese, 34},
    {table::Option::Notifications, services::LanguageIndex::Japanese, 34},
};

// In screen heights, like the step. The sixth row comes to 0.325 + 5 × 0.0715 = 0.6825.
constexpr double kFirstRow = 0.325;
constexpr double kRowStep = 0.0715;

// The first matching entry wins, so a second one for the same option and language would have no
// effect.
int CaptionDivisor(const View& view, table::Option option) {
    for (const Sizing& sizing : kSizings) {
        if (sizing.option == option && sizing.language == view.deck.language) return sizing.divisor;
    }
    return view(kCaptionDivisor);
}

}  // namespace

void DrawOptionsPage(const View& view, const Sheet& sheet) {
    DrawPageBoard(view, sheet);
    view.gui.Box(sheet.Area(-0.23125, 0.296875, 0.09375, 0.45), view.styles.panels.settingsImages);
    DrawPageTitle(view, sheet, 0.2425, view(kTitle));

    for (int row = 0; row < table::kOptionCount; ++row) {
        // Holds only while the options are numbered from 0 without gaps. An option added in the
        // middle needs its caption at the same place in kCaptions.
        const auto option = static_cast<table::Option>(row);
        const double down = kFirstRow + kRowStep * row;
        const Style caption = sheet.TextOver(CaptionDivisor(view, option)).Aligned(Anchor::MiddleLeft);
        view.gui.Label(sheet.Line(-0.11875, 0.145, down), caption, view(kCaptions[row]));
        // The box is given by its top, 0.025 above the caption's line. IsOn is read before the
        // press is known, so the tick changes with the next drawing.
        if (DrawCheckBox(view, sheet, 0.15625, down - 0.025, table::IsOn(view.deck, option))) {
            table::Toggle(view.deck, option);
        }
    }
}

}  // namespace table_screen
