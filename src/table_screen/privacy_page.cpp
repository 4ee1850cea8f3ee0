/*
 * Draws the privacy page: an introduction, a button that opens the policy, and two consent rows.
 * The text style is made once for the language and passed on, and each part only changes its
 * alignment. Presses are handled where the button is drawn, by opening the link or toggling the
 * consent kept by the table.
 */
#include "table/controls/settings.h"
#include "table_screen/settings_pages.h"

namespace table_screen {
namespace {

// clang-format off
constexpr Localized kTitle{"Gizlilik", "PRIVACY", "Intimidad", "Privac.", "Intimité", "Тайна", "隐私", "内密"};
// The line breaks are part of each translation.
constexpr Localized kIntro{"Gizlilik ayarlarınızı\nburadan değiştirebilirsiniz.",
    "You can change your\nprivacy settings here.", "Puedes cambiar tu configuración\nde privacidad aquí.",
    "Você pode alterar suas configurações\nde privacidade aqui.",
    "Vous pouvez modifier vos\nparamètres de confidentialité ici.",
    "Вы можете изменить настройки\nконфиденциальности здесь.", "您可以在此处\n更改隐私设置。",
    "あなたはここであなたのプライバ\nシー設定を変更することができます。"};
constexpr Localized kPolicy{"Gizlilik Politikası", "Privacy Policy", "P. de Privacidad", "P. de Privacidade",
    "P. de Confidentialité", "политика\nконфиденциальности", "隐私政策", "個人情報保護方針"};
constexpr Localized kDataSharing{"Bilgi Paylaşımı", "Data Sharing", "Compartir Datos", "Compart. de Dados",
    "Partage de Données", "Обмен данными", "数据共享", "データ共有"};
constexpr Localized kTargetedAds{"Hedefli Reklamlar", "Targeted Ads", "Anuncios Dirigidos", "Anún. Segmentados",
    "Annonces Ciblées", "Таргет. объяв.", "有针对性的广告", "ターゲット広告"};
// clang-format on
constexpr PerLanguage<int> kTextDivisor{35, 35, 36, 36, 36, 36, 26, 43};

/// The texts stay within this of the middle.
constexpr double kMargin = 0.235;

void DrawPolicyLink(const View& view, const Sheet& sheet, const Style& text) {
    // Borrows the picture of the drawer's privacy item, so both change together with the theme.
    const Style& shield = view.styles.panels.DrawerItem(table::DrawerItem::Privacy);
    if (view.Click(sheet.Square(-0.14375, 0.45, 0.07), shield)) {
        view.deck.engine.device.OpenUrl(view.deck.data.settings.privacyPolicyLink);
    }
    // Only the shield takes the press; this text beside it is a plain label.
    view.gui.Label(sheet.Line(-0.05, kMargin, 0.485), text.Aligned(Anchor::MiddleLeft), view(kPolicy));
}

void DrawConsent(const View& view, const Sheet& sheet, const Style& text, double top,
                 const Localized& caption) {
    // Right-aligned so that captions of any length end at 0.045, just short of the box at 0.075.
    // The 0.025 brings the text's line down from the top of the box, as on the options page.
    view.gui.Label(sheet.Line(-kMargin, 0.045, top + 0.025), text.Aligned(Anchor::MiddleRight),
                   view(caption));
    // Neither the state nor the toggle depends on the caption, so the two rows stand for one
    // consent: a press on either changes both.
    if (DrawCheckBox(view, sheet, 0.075, top, table::HasConsented(view.deck)))
        table::ToggleConsent(view.deck);
}

}  // namespace

void DrawPrivacyPage(const View& view, const Sheet& sheet) {
    const Style text = sheet.TextOver(view(kTextDivisor));

    DrawPageBoard(view, sheet);
    DrawPageTitle(view, sheet, 0.2575, view(kTitle));
    // Twice the margin, so the centred text spans the same 0.47 of the height that bounds the rows
    // below.
    view.gui.Label(sheet.Centered(0.35625, 2 * kMargin), text, view(kIntro));
    DrawPolicyLink(view, sheet, text);
    DrawConsent(view, sheet, text, 0.578125, kDataSharing);
    DrawConsent(view, sheet, text, 0.65, kTargetedAds);
}

}  // namespace table_screen
