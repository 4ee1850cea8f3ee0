/*
 * Holds the rugs, decks and chips on offer as constant tables, and words their captions. ShopOf
 * turns a menu stage into a shop, which ties a list of items to the preference that stores the
 * choice among them. Caption then combines the state of one item with its description in the
 * player's language. Nothing here reads or writes the stored choice: the caller passes in whether
 * an item is selected. The tables are built at compile time and stay unchanged, so references and
 * views into them remain valid while the program runs.
 */
#include "menu/rules/theme_catalogue.h"

namespace menu {
namespace {

/// Two languages word this deck a little differently until it is chosen.
constexpr Rewording kCMYKWhileAvailable[] = {{LanguageIndex::Russian, "СCMYK на Dovodav Ivodede."},
                                             {LanguageIndex::Chinese, "CMYK通过Dovodav Ivodede"}};

// clang-format off
constexpr ShopItem kRugs[] = {
    {0, "ThemeThumbnails/themeClassic",
     {"Klasik yeşil masa.", "Classic green rug.", "Alfombra verde clásica.",
      "Tapete verde clássico.", "Tapis vert classique.", "Классический зеленый стол.",
      "经典的绿色赌桌。", "クラシックグリーンラグ"}},
    {1, "ThemeThumbnails/themeAzure",
     {"Gök mavisi masa.", "The relaxing azure rug.", "La relajante alfombra celeste.",
      "Tapete azul relaxante.", "Tapis azur relaxant.", "Лазурный цвет.",
      "轻松的天蓝色赌桌。", "リラックスできる空色のラグ"}, 30},
    {2, "ThemeThumbnails/themeCrimson",
     {"Fes rengi masa.", "The rare crimson rug.", "La rara alfombra carmesí.",
      "Tapete vermelho raro.", "Tapis pourpe rare.", "Изысканный бордовый цвет.",
      "罕见的深红色赌桌。", "レアなクリムゾンラグ"}},
    {4, "ThemeThumbnails/themeRoseate",
     {"Sümbül rengi masa.", "The lovely roseate rug.", "La hermosa alfombra rosada.",
      "O lindo Tapete rosa.", "Tapis rosé adorable.", "Приятный розоватый цвет.",
      "可爱的粉红赌桌。", "可愛らしいバラ色のラグ"}, 27, 35},
    {3, "ThemeThumbnails/themeOnyx",
     {"Kara masa.", "The dark rug.", "La alfombra de ónix.",
      "O tapete de cinza.", "Tapis agate.", "Стол черного цвета.",
      "玛瑙赌桌。", "オニキスラグ"}, 27, 35},
};

// The place of an item in this list is not its value: the third deck here stores 12. Items can
// therefore be reordered freely, while a value has to stay with its item, since it is what the
// preferences keep. The CMYK deck alone passes a list of rewordings, as the last field.
constexpr ShopItem kDecks[] = {
    {0, "ThemeThumbnails/themeClassicCards",
     {"Klasik baskı deste.", "The classic deck.", "La baraja clásica.",
      "O baralho clássico.", "Paquet classique.", "Классические карты.",
      "经典板面。", "クラシックデッキ"}},
    {8, "ThemeThumbnails/themeCasinoCards",
     {"Büyük baskı deste.", "Casino grade deck.", "La baraja del casino.",
      "O baralho de casino.", "Le paquet de casino.", "Карты казино.",
      "赌场卡。", "カジノのカード"}},
    {12, "ThemeThumbnails/themeGildedCards",
     {"Klasik baskı altın deste.", "The deck of gold.", "La baraja de oro.",
      "O baralho de ouro.", "Le paquet d'or.", "Золотые карты.",
      "金卡。", "ゴールデンカード"}},
    {9, "ThemeThumbnails/themeGrandeurCards",
     {"İhtişamlı zarif deste.", "The deck of elegance.", "La baraja elegante.",
      "O baralho elegante.", "Le paquet de la grandeur.", "Элегантные карты.",
      "优雅卡。", "エレガントなカード"}},
    {11, "ThemeThumbnails/themeFeralCards",
     {"Doğa destesi.", "The deck of nature.", "La baraja de la naturaleza.",
      "O baralho da natureza.", "Le paquet de la nature.", "Карты природы.",
      "大自然的卡。", "自然のカード。"}},
    {10, "ThemeThumbnails/themeShadowCards",
     {"Kasvetli eflatun deste.", "The deck of shadows.", "La baraja de sombras.",
      "O baralho sombrio.", "Le paquet de la d'ombre.", "Темные карты.",
      "阴暗卡。", "陰カード"}},
    {7, "ThemeThumbnails/themeMinimalCards",
     {"Minimalist deste.", "The minimalist deck.", "La baraja minimalista.",
      "O baralho minimalista.", "Paquet minimaliste.", "Минималистский карты.",
      "极简卡。", "ミニマリストのカード"}, 27, 35},
    {2, "ThemeThumbnails/themeLUXCards",
     {"Özel LUX destesi.", "LUX by DUVEVUVE.", "LUX por DUVEVUVE.",
      "LUX por DUVEVUVE.", "LUX par DUVEVUVE.", "LUX от DUVEVUVE.",
      "LUX通过DUVEVUVE。", "DUVEVUVEによるLUX"}, 27, 35},
    {3, "ThemeThumbnails/themeCMYKCards",
     {"Özel CMYK destesi.", "CMYK by Dovodav Ivodede.", "CMYK por Dovodav Ivodede.",
      "CMYK por Dovodav Ivodede.", "CMYK par Dovodav Ivodede.", "CMYK на Dovodav Ivodede.",
      "CMYK通过Dovodav Ivodede。", "Dovodav IvodedeによるCMYK"}, 27, 35, kCMYKWhileAvailable},
    {4, "ThemeThumbnails/themeVintageCards",
     {"Antika deste.", "The vintage deck.", "La baraja de la vendimia.",
      "O baralho do vintage.", "Paquet millésime.", "Старинные карты.",
      "复古卡。", "ヴィンテージのカード"}, 27, 35},
    {5, "ThemeThumbnails/themeWoodenCards",
     {"Ahşap deste.", "The wooden deck.", "Baraja de madera.",
      "Baralho de madeira.", "Paquet en bois.", "Деревянные карты.",
      "木制卡。", "木製のカード。"}, 27, 35},
    {6, "ThemeThumbnails/themeNOXCards",
     {"Özel NOX destesi.", "NOX by DUVEVUVE.", "NOX por DUVEVUVE.",
      "NOX por DUVEVUVE.", "NOX par DUVEVUVE.", "NOX из DUVEVUVE.",
      "NOX通过DUVEVUVE。", "DUVEVUVEによるNOX"}, 27, 35},
    {1, "ThemeThumbnails/themeOnyxCards",
     {"Kara deste.", "The dark deck.", "La baraja de ónix.",
      "O baralho cinza.", "Paquet agate.", "Черные карты.",
      "玛瑙板面。", "オニキスデッキ"}, 27, 35},
};

// The values 0 to 5 each occur once, out of order. The two numbers after a description are the
// caption's divisors, the second for Japanese: on a screen 1080 high, 27 gives a size of 40 and 35
// about 31. The classic chips leave both out and get 27 twice, because the second divisor defaults
// to the first. A lone 30, as on the azure rug, likewise serves for both.
constexpr ShopItem kChips[] = {
    {0, "ThemeThumbnails/themeClassicChips",
     {"Klasik pullar.", "Classic chips.", "Fichas clásicas.",
      "Fichas clássicas.", "Jetons classiques.", "Классические фишки.",
      "经典的筹码。", "クラシックチップ"}},
    {2, "ThemeThumbnails/themeLegacyChips",
     {"Standard pullar.", "Legacy chips.", "Fichas legado.",
      "Fichas legado.", "Chips de l'héritage.", "Старые чипы.",
      "传统的芯片。", "レガシー·チップ"}, 27, 35},
    {5, "ThemeThumbnails/themeStandardChips",
     {"Standart pullar.", "Standard chips.", "Fichas estándar.",
      "Fichas padrão.", "Frites standard.", "Стандартные фишки.",
      "标准芯片。", "スタンダードチップ"}, 27, 35},
    {3, "ThemeThumbnails/themeWoodenChips",
     {"Ahşap pullar.", "Wooden chips.", "Fichas de madera.",
      "Fichas de madeira.", "Jetons de bois.", "Древесная стружка.",
      "木屑。", "木材チップ"}, 27, 35},
    {4, "ThemeThumbnails/themeNightChips",
     {"Siyah pullar.", "Black chips.", "Fichas negras.",
      "Fichas pretas.", "Jetons noirs.", "Черные фишки.",
      "黑色的芯片。", "ブラックチップ"}, 27, 35},
    {1, "ThemeThumbnails/themeOnyxChips",
     {"Kara pullar.", "Dark chips.", "Fichas de ónix.",
      "Fichas cinzas.", "Jetons agate.", "Черные фишки.",
      "玛瑙筹码。", "オニキスチップ"}, 27, 35},
};
// clang-format on

constexpr Shop kRugShop{
    {"Masalar", "Rugs", "Alfombra", "Tapetes", "Tapis", "Стол", "表", "表"}, key::kTheme, kRugs};
// Holds a view of kDecks, not a copy, so the table has to be declared first and outlive the shop.
// The key decides more than where the choice is stored: Choose compares it with key::kTheme to
// tell a rug from other items.
constexpr Shop kDeckShop{{"Desteler", "Decks", "Barajas", "Baralhos", "Paquets", "Карты", "卡", "カード"},
                         key::kCardTheme,
                         kDecks};
// Also the shop that ShopOf falls back on.
constexpr Shop kChipShop{
    {"Pullar", "Chips", "Fichas", "Fichas", "Jetons", "Фишки", "芯片", "チップ"}, key::kChipTheme, kChips};

// The leading mark is part of each text, and Caption adds none, so a new translation has to bring
// its own.
constexpr LocalizedOrTurkish kSelected{"^ SEÇİLDİ",     "^ SELECTED", "^ SELECCIONADO", "^ SELECIONADO",
                                       "^ SÉLÉCTIONNÉ", "^ ВЫБРАНО",  "^ 挑选出来的",   "^ 選択済"};
// Has the same type as kSelected, which lets Caption pick between the two tables by reference,
// without copying either, and index the result.
constexpr LocalizedOrTurkish kAvailable{"UYGUN",      "AVAILABLE", "DISPONIBLE", "DISPONÍVEL",
                                        "DISPONIBLE", "ДОСТУПНО",  "可用",       "入手可能"};

// Gives the wording for an item that is not chosen. For the CMYK deck, Russian and Chinese find
// their own entry, while English passes both by and gets the ordinary description. Items without
// rewordings have an empty list, so the loop does not run.
std::string_view AvailableDescription(const ShopItem& item, LanguageIndex language) {
    for (const Rewording& rewording : item.whileAvailable) {
        // The first match wins, so a second entry for the same language would have no effect.
        if (rewording.language == language) return rewording.text;
    }
    return item.description[language];
}

}  // namespace

// The result refers to a constant that lasts as long as the program, so a caller may keep the
// reference.
const Shop& ShopOf(MenuStage stage) {
    if (stage == MenuStage::RugShop) return kRugShop;
    // A stage that is none of the three shops ends here too and gets the chips, without any error,
    // so the caller has to check the stage beforehand.
    return stage == MenuStage::DeckShop ? kDeckShop : kChipShop;
}

// Both lines depend on `selected`: the first changes its word, the second may change its wording.
// The azure rug in English, not selected, gives "<color=lime>AVAILABLE</color>", a line break and
// "The relaxing azure rug."
std::string Caption(const ShopItem& item, bool selected, LanguageIndex language) {
    // The colour tag closes before the line break, so the description keeps the colour of the
    // style that it is drawn in.
    return Fill("<color=lime>%1</color>\n%2",
                {(selected ? kSelected : kAvailable)[language],
                 selected ? item.description[language] : AvailableDescription(item, language)});
}

}  // namespace menu
