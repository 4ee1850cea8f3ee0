#include "menu/screens/screens.h"
#include "menu/widgets.h"

namespace menu {
namespace {

constexpr Localized kTitle{"Hakkında",    "About",      "Información", "Informações",
                           "Information", "Информация", "信息",        "情報"};
constexpr Localized kSupportId{"Destek ID:",     "<color=red><b>Support ID:</b></color>",
                               "Soporte ID:",    "Apoio ID:",
                               "ID de Soutien:", "Поддержка ID:",
                               "支持ID:",        "サポートID:"};
constexpr Localized kCode{"Kod", "Code", "Código", "Código", "Code", "Код", "代码", "コード"};
constexpr Localized kSupport{"Destek", "Support", "Apoyo", "Apoio", "Soutien", "Подд", "支持", "サポート"};
constexpr Localized kPrivacy{"Gizlilik", "Privacy", "Intimidad", "Privac.",
                             "Intimité", "Тайна",   "隐私",      "内密"};
constexpr std::string_view kRightsNotice = "© Korvex Games";

struct Credit {
    Localized role;
    std::string_view names;
    int sizeDivisor;
};

constexpr Credit kCredits[] = {
    {{"Tasarım ve Geliştirme", "Design and Development", "Diseño y desarrollo", "Design e desenvolvimento",
      "Conception et développement", "Дизайн и разработка", "设计与开发", "デザイン・開発"},
     "Korvex Games",
     40},
    {{"Kartlar, Simgeler ve Sesler", "Cards, Icons and Sounds", "Cartas, iconos y sonidos",
      "Cartas, ícones e sons", "Cartes, icônes et sons", "Карты, значки и звуки", "纸牌、图标与音效",
      "カード・アイコン・サウンド"},
     "Korvex Games",
     40},
    {{"Yazı Tipleri", "Typefaces", "Tipografías", "Tipos de letra", "Polices", "Шрифты", "字体", "フォント"},
     "Roboto (Apache License 2.0)\nVollkorn (SIL Open Font License)\nNoto CJK (SIL Open Font License)",
     50},
    {{"Açık Kaynak Kütüphaneler", "Open-Source Libraries", "Bibliotecas de código abierto",
      "Bibliotecas de código aberto", "Bibliothèques libres", "Открытые библиотеки", "开源库",
      "オープンソースライブラリ"},
     "SDL2, SDL2_mixer\nCairo, Pango, librsvg\nSQLite, libcurl, libnotify\nCLI11, nlohmann-json",
     50},
};

std::string CreditsText(const Menu& menu) {
    std::string text;
    for (const Credit& credit : kCredits) {
        if (!text.empty()) text += SizeTag(menu.layout.HeightOver(80), "\n\n");
        text += SizeTag(menu.layout.HeightOver(credit.sizeDivisor),
                        RedHeading(credit.role[menu.language]) + "\n" + std::string(credit.names));
    }
    return text;
}

std::string EscapedForUrl(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr std::string_view kSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        escaped += kSafe.find(character) != kSafe.npos
                       ? std::string{character}
                       : std::string{'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
    return escaped;
}

/// Empty if the build has no address.
std::string SupportMail(const Menu& menu) {
    const std::string& address = menu.data.settings.supportMailAddress;
    if (address.empty()) return {};
    const platform::Device& device = menu.engine.device;
    const std::string body = Fill(
        "The information below is anonymous. Please don't delete it.\n\n"
        "Game Version: %1\nSupport ID: %2\nDevice Model: %3\nDevice OS: %4\n\n",
        {device.AppVersion(), menu.clientID, device.Model(), device.OperatingSystem()});
    return "mailto:" + address + "?subject=Blackjack%21 Support Request&body=" + EscapedForUrl(body);
}

void OpenLink(Menu& menu, const std::string& link) {
    menu.sounds.button.Play();
    menu.engine.device.OpenUrl(link);
}

/// `place` is -1, 0 or 1.
bool LinkButton(Menu& menu, int place, const Style& picture, const Localized& caption) {
    const Layout& at = menu.layout;
    const double x = at.mid + 0.1 * place * at.h;
    menu.gui.Label(LineAt(x, 0.89 * at.h, 0.092 * at.h),
                   menu.styles.EarnChipLabel().Sized(at.Nearest(0.02)).Fitted(), caption[menu.language]);
    return menu.gui.Button(Square(x - 0.035 * at.h, 0.8 * at.h, 0.07 * at.h), picture) &&
           menu.fades.Settled();
}

void DrawLinks(Menu& menu) {
    const services::Settings& settings = menu.data.settings;
    if (LinkButton(menu, -1, menu.styles.codeButton, kCode)) OpenLink(menu, settings.dealingProcessLink);
    if (LinkButton(menu, 0, menu.styles.supportButton, kSupport)) OpenLink(menu, SupportMail(menu));
    if (LinkButton(menu, 1, menu.styles.privacyButton, kPrivacy)) OpenLink(menu, settings.privacyPolicyLink);
}

void DrawMaker(Menu& menu) {
    const Layout& at = menu.layout;
    if (menu.gui.Button(at.Centered(0.235 * at.h, 0.32 * at.h, 0.16 * at.h), menu.styles.korvexGamesLogo))
        OpenLink(menu, menu.data.settings.facebookLink);
    menu.gui.Label(Rect::At({at.mid, 0.36 * at.h}), menu.styles.EarnChipLabel().Sized(at.Nearest(0.015)),
                   kRightsNotice);
}

void DrawSupportId(Menu& menu, double width) {
    const Layout& at = menu.layout;
    const Rect strip = at.Centered(0.725 * at.h, width, 0.045 * at.h);
    const Style text = menu.styles.EarnChipLabel().Sized(at.Nearest(0.018));
    const double gap = 0.006 * at.h;
    menu.gui.Box(strip, menu.styles.TextField());
    menu.gui.Label(Rect::At({at.mid - 3 * gap, strip.Center().y}), text.Aligned(Anchor::MiddleRight),
                   kSupportId[menu.language]);
    menu.gui.Label({at.mid - gap, strip.Center().y, width / 2 - gap, 0},
                   text.Aligned(Anchor::MiddleLeft).Fitted(), menu.clientID);
}

}  // namespace

void DrawAbout(Menu& menu) {
    const Layout& at = menu.layout;
    DrawLinks(menu);
    DrawTitle(menu, kTitle[menu.language], 0.4);
    DrawMaker(menu);
    const double width = at.AtMostScreen(at.h / 2);
    DrawSupportId(menu, width);
    DrawScrollingText(menu, at.Centered(0.385 * at.h, width, 0.33 * at.h),
                      menu.styles.EarnChipLabel().Sized(at.HeightOver(50)).Aligned(Anchor::UpperCenter),
                      CreditsText(menu));
    DrawBackButton(menu, Guard::UntilSettled);
}

}  // namespace menu
