/*
 * Draws the About screen and handles its presses in the same pass: a button call paints the button
 * and reports whether it was pressed, so a link opens in the middle of drawing. The presses on the
 * three link buttons and on the logo all end in OpenLink. Places and sizes are fractions of the
 * screen's height, counted sideways from the middle, so the arrangement keeps its proportions on
 * wide and narrow screens.
 */
#include "menu/rules/support_mail.h"
#include "menu/screens/credits.h"
#include "menu/screens/screens.h"
#include "menu/widgets.h"

namespace menu {
namespace {

constexpr Localized kTitle{"Hakkında",    "About",      "Información", "Informações",
                           "Information", "Информация", "信息",        "情報"};
// Only the English text brings its own markup; the other languages appear in the plain style of
// the label.
constexpr Localized kSupportId{"Destek ID:",     "<color=red><b>Support ID:</b></color>",
                               "Soporte ID:",    "Apoio ID:",
                               "ID de Soutien:", "Поддержка ID:",
                               "支持ID:",        "サポートID:"};
constexpr Localized kCode{"Kod", "Code", "Código", "Código", "Code", "Код", "代码", "コード"};
constexpr Localized kSupport{"Destek", "Support", "Apoyo", "Apoio", "Soutien", "Подд", "支持", "サポート"};
constexpr Localized kPrivacy{"Gizlilik", "Privacy", "Intimidad", "Privac.",
                             "Intimité", "Тайна",   "隐私",      "内密"};
constexpr std::string_view kRightsNotice = "© Korvex Games";

void OpenLink(Menu& menu, const std::string& link) {
    menu.sounds.button.Play();
    menu.engine.device.OpenUrl(link);
}

/// `place` is -1, 0 or 1.
bool LinkButton(Menu& menu, int place, const Style& picture, const Localized& caption) {
    const Layout& at = menu.layout;
    // On a screen 1000 high the three centres lie at the middle and 100 to either side. The
    // buttons are 70 wide, which leaves 30 between them.
    const double x = at.mid + 0.1 * place * at.h;
    menu.gui.Label(LineAt(x, 0.89 * at.h, 0.092 * at.h),
                   menu.styles.EarnChipLabel().Sized(at.Nearest(0.02)).Fitted(), caption[menu.language]);
    // The button has to come first: its call also paints the picture, and with the order reversed
    // the picture would be missing for as long as the fades are unsettled.
    return menu.gui.Button(Square(x - 0.035 * at.h, 0.8 * at.h, 0.07 * at.h), picture) &&
           menu.fades.Settled();
}

void DrawLinks(Menu& menu) {
    const services::Settings& settings = menu.data.settings;
    if (LinkButton(menu, -1, menu.styles.codeButton, kCode)) OpenLink(menu, settings.dealingProcessLink);
    // The mail is composed only at a press, not at every drawing.
    if (LinkButton(menu, 0, menu.styles.supportButton, kSupport))
        OpenLink(menu, SupportMail(settings.supportMailAddress, menu.engine.device, menu.clientID));
    if (LinkButton(menu, 1, menu.styles.privacyButton, kPrivacy)) OpenLink(menu, settings.privacyPolicyLink);
}

void DrawMaker(Menu& menu) {
    const Layout& at = menu.layout;
    if (menu.gui.Button(at.Centered(0.225 * at.h, 0.32 * at.h, 0.16 * at.h), menu.styles.korvexGamesLogo))
        OpenLink(menu, menu.data.settings.facebookLink);
    menu.gui.Label(Rect::At({at.mid, 0.35 * at.h}), menu.styles.EarnChipLabel().Sized(at.Nearest(0.015)),
                   kRightsNotice);
}

/// On a plate of this `width`, against which the red caption can be read.
void DrawSupportId(Menu& menu, double width) {
    const Layout& at = menu.layout;
    const double y = 0.725 * at.h;
    const double height = 0.03 * at.h;
    const double x = at.mid - 0.06 * at.h;
    const double margin = 0.01 * at.h;
    const int size = at.Nearest(0.018);
    // The plate extends the text line by one margin above and below: at a height of 1000 the line
    // spans 725 to 755 and the plate 715 to 765.
    const Rect plate = at.Centered(y - margin, width, height + 2 * margin);
    menu.gui.Box(plate, menu.styles.statsBox);
    // The rectangle has no width, and the text is aligned to its right, so captions of any length
    // end at the same point and grow to the left. That point is 0.01 of the height short of the
    // field.
    menu.gui.Label({at.mid - 0.07 * at.h, y, 0, height},
                   menu.styles.EarnChipLabel().Sized(size).Aligned(Anchor::MiddleRight),
                   kSupportId[menu.language]);
    // What is typed goes into a copy, and is forgotten.
    std::string shown = menu.clientID;
    // The width is what remains up to one margin before the plate's edge. With a height of 1000
    // and a plate 500 wide, the field runs from 60 left of the middle to 240 right of it, so it is
    // 300 wide.
    menu.gui.TextField({x, y, plate.Right() - margin - x, height},
                       menu.styles.TextField().Sized(size).Fitted(), shown, shown.size());
}

}  // namespace

void DrawAbout(Menu& menu) {
    const Layout& at = menu.layout;
    DrawLinks(menu);
    DrawTitle(menu, kTitle[menu.language], 0.4);
    DrawMaker(menu);
    // Shared by the plate and the credits, so that their edges line up.
    const double width = at.AtMostScreen(at.h / 2);
    DrawSupportId(menu, width);
    // Ends at 0.705 of the height, just above the plate, which starts at 0.715.
    DrawScrollingText(menu, at.Centered(0.38 * at.h, width, 0.325 * at.h),
                      menu.styles.EarnChipLabel().Sized(at.HeightOver(50)).Aligned(Anchor::UpperCenter),
                      CreditsText(menu.language, at));
    DrawBackButton(menu, Guard::UntilSettled);
}

}  // namespace menu
