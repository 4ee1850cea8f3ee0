#include "menu/screens/credits.h"

#include "menu/styles.h"

namespace menu {
namespace {

constexpr std::string_view kMaker = "Korvex Games";

/// The divisors are of the screen's height. The first credit is set in the credits' own size; the rest are
/// smaller, in one size in most languages, while English sets their headings larger and only the names under
/// "Cards:" in the credits' size. The sizes differ on purpose.
struct Credit {
    Localized role;
    std::string_view names;
    int englishRoleDivisor = 35;
    int englishNamesDivisor = 50;
    int otherDivisor = 50;
};

// clang-format off
constexpr Credit kCredits[] = {
    {{"Tasarım ve Geliştirme:", "Design and Development:", "Diseño y desarrollo:", "Design e desenvolvimento:",
      "Conception et développement\u00a0:", "Дизайн и разработка:", "设计与开发：", "デザイン・開発："},
     kMaker, 40, 40, 40},
    {{"Kartlar:", "Cards:", "Cartas:", "Cartas:", "Cartes\u00a0:", "Карты:", "纸牌：", "カード："}, kMaker, 35, 40},
    {{"Simgeler:", "Icons:", "Iconos:", "Ícones:", "Icônes\u00a0:", "Значки:", "图标：", "アイコン："}, kMaker},
    {{"Yazı Tipleri:", "Typefaces:", "Tipografías:", "Tipos de letra:", "Polices\u00a0:", "Шрифты:", "字体：", "フォント："},
     "Roboto (Apache License 2.0)\nVollkorn (SIL Open Font License)\nNoto CJK (SIL Open Font License)"},
    {{"Açık Kaynak Kütüphaneler:", "Open-Source Libraries:", "Bibliotecas de código abierto:",
      "Bibliotecas de código aberto:", "Bibliothèques libres\u00a0:", "Открытые библиотеки:", "开源库：",
      "オープンソースライブラリ："},
     "SDL2, SDL2_mixer\nCairo, Pango\nSQLite, libcurl, libnotify\nCLI11, nlohmann-json"},
};
// clang-format on

}  // namespace

std::string CreditsText(LanguageIndex language, const Layout& layout) {
    const auto sized = [&](int divisor, std::string_view text) {
        return SizeTag(layout.HeightOver(divisor), text);
    };
    const bool english = language == LanguageIndex::English;
    std::string text;
    for (const Credit& credit : kCredits) {
        if (!text.empty()) text += sized(80, "\n\n");
        text += sized(english ? credit.englishRoleDivisor : credit.otherDivisor,
                      RedHeading(credit.role[language]));
        text +=
            sized(english ? credit.englishNamesDivisor : credit.otherDivisor, Fill("\n%1", {credit.names}));
    }
    return text;
}

}  // namespace menu
