/*
 * Shows a panel over the bonus screen where a promo code can be typed in and redeemed. Two values
 * drive it: promo.on says whether the panel should be open, and promo.offset, which the step
 * function eases towards 0 or 1, says how far it has slid out to the right. Both buttons end by
 * clearing promo.on, and the slide out of view follows in later steps.
 */
#include "menu/rules/promo_codes.h"
#include "menu/screens/screens.h"

namespace menu {
namespace {

constexpr LocalizedOrTurkish kInvitation{
    "Bedava çipler ve temaların promosyon kodları için bizi Facebook ve Twitter'da takip edin!",
    "Follow us on Facebook and Twitter to get promo codes for free chips, free themes and more!",
    "Siga con nosotros para vales de descuento!",
    "Siga-nos para códigos promocionais!",
    "Suivez-nous sur Facebook et Twitter pour avoir des codes promo pour des jetons gratuits, des thèmes gratuits et plus encore!",
    "Следуйте за нами на промо-кодов!",
    "跟随我们的促销代码！",
    "プロモーションコードについては私たちに従ってください！",
};
constexpr Localized kApplied{"<b>Kod uygulandı!</b>",
                             "<b>Promo code applied!</b>",
                             "<b>Código promocional aplicado!</b>",
                             "<b>O código promocional aplicada!</b>",
                             "<b>Code Promo appliquée!</b>",
                             "<b>Промо-код применяется!</b>",
                             "促销代码应用！",
                             "プロモーションコードを適用！"};
constexpr Localized kInvalid{"Geçersiz Kod!",   "Invalid Code!",   "Texto no válida!", "Texto inválido!",
                             "Texte invalide!", "Неверный текст!", "无效的文字！",     "無効なテキスト！"};
/// Only Turkish and English tell a used code from a wrong one.
std::string_view AlreadyUsed(const Menu& menu) {
    if (menu.language == LanguageIndex::Turkish) return "Kod daha önce kullanılmış!";
    return menu.InEnglish() ? "Code already used!" : kInvalid[menu.language];
}

void Refuse(Menu& menu, std::string_view reason) {
    menu.toasts.ShowError(reason);
    menu.sounds.button.Play();
}

// The panel closes on each outcome, even for a refused code, so the player learns the result from
// a toast or a sound alone; NoSuchLanguage gives neither. ShowError carries the good news as well
// as the bad.
void Confirm(Menu& menu) {
    switch (RedeemPromoCode(menu.data, menu.economy, menu.promo.editPromoString.Text())) {
        case PromoOutcome::Applied:
            menu.toasts.ShowError(kApplied[menu.language]);
            menu.WaitAndPlaySound();
            break;
        case PromoOutcome::LanguageChosen: menu.WaitAndPlaySound(); break;
        case PromoOutcome::AlreadyUsed: Refuse(menu, AlreadyUsed(menu)); break;
        case PromoOutcome::Invalid: Refuse(menu, kInvalid[menu.language]); break;
        case PromoOutcome::NoSuchLanguage: break;
    }
    menu.promo.on = false;
}

void DimScreen(Menu& menu) {
    // The shade follows the slide: 0.6 opaque with the panel in place, 0.3 when it is halfway out.
    const auto tint = menu.Tint(0.6f * (1 - menu.promo.offset), platform::kBlack);
    menu.gui.Box({0, 0, menu.layout.w, menu.layout.h}, menu.styles.white);
}

}  // namespace

void DrawPromoPanel(Menu& menu) {
    // This close to 1 the panel is out of view, so nothing is painted and its field and buttons
    // take no input.
    if (menu.promo.offset >= 0.99f) return;
    // Comes before ZoomPanel, so that the shade covers the whole screen instead of being scaled
    // with the panel.
    DimScreen(menu);
    const Layout& at = menu.layout;
    const double u = at.u;
    const double x = at.mid + menu.promo.offset * at.w / menu.layout.scaleFactor;
    const auto zoom = menu.ZoomPanel();
    menu.gui.Box({x - 2 * u, 3.15 * u, 4 * u, 2 * u}, menu.styles.rate);
    menu.gui.Box(Square(x - 0.3 * u, 3.35 * u, 0.6 * u), menu.styles.promoButton);
    menu.gui.Label({x - 1.6 * u, 4.52 * u, 3.2 * u, 0.36 * u},
                   menu.styles.InsuranceBox().Sized(at.Nearest(0.017)), kInvitation[menu.language]);
    Style field = menu.styles.TextField();
    if (menu.language == LanguageIndex::Japanese) field = field.Sized(at.Nearest(0.015));
    menu.promo.editPromoString.Draw(menu.engine, {x - 1.25 * u, 4 * u, 2 * u, 0.5 * u}, field);
    if (menu.gui.Button(Square(x + 0.8 * u, 4.05 * u, 0.4 * u), menu.styles.insuranceYes)) Confirm(menu);
    if (menu.gui.Button(Square(x + 0.21 * at.h, 3.1 * u, 0.4 * u), menu.styles.insuranceNo)) {
        menu.sounds.button.Play();
        menu.promo.on = false;
    }
}

void StepPromoPanel(Menu& menu, float dt) {
    Ease(menu.promo.offset, menu.promo.on ? 0 : 1, 9, dt);
    // Comes after Ease so that it wins: away from the bonus screen the panel is put out of sight
    // at once, without a slide.
    if (menu.stage != MenuStage::Bonuses) menu.promo.offset = 1;
}

}  // namespace menu
