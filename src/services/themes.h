#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/calendar.h"
#include "platform/preferences.h"
#include "services/money.h"

/// The looks that the shop offers. A row's place in its table is the number that is stored for it.
namespace services {

enum class ThemeId { Classic, Azure, Crimson, Onyx, Roseate };

/// The two sets of buttons and panels.
enum class Family { Wood, Black };

struct TableTheme {
    ThemeId id;
    std::string_view analyticsAction;
    Family family;
    std::string_view cardTotalBackground;
    std::string_view cardTotalBackgroundStretch;
    std::string_view levelBadge;
    bool redChair;
    std::string_view rug;
    std::string_view cardBack;
    std::string_view felt;
    std::string_view betCircle;

    constexpr bool HasLargeBetCircle() const { return id == ThemeId::Azure || id == ThemeId::Roseate; }

    /// The one of two resource names that belongs to this theme's family.
    constexpr std::string_view Pick(std::string_view wood, std::string_view black) const {
        return family == Family::Wood ? wood : black;
    }
};

struct CardDesign {
    std::string_view analyticsAction;
    std::string_view folder;
    std::string_view back;    ///< Empty: the table theme's own.
    bool jumboIndex = false;  ///< The cards of a hand must lie farther apart.
};

struct ChipSet {
    std::string_view analyticsAction;
    std::string_view folder;
    std::string_view prize;
    std::string_view
        blankRackChip;  ///< If set, the rack shows this for every value, and prints the value on it.

    std::string FeltPicture(Money value) const;
    std::string RackPicture(Money value) const;
};

// clang-format off
inline constexpr std::array kTableThemes{
    TableTheme{ThemeId::Classic, "Theme (Classic)", Family::Wood, "cardTotalBackground", "cardTotalBackgroundStretch",
               "LevelBar", false, "rugFancy", "cardBackRed", "blackjackTable", "Labels/betCircleTransparent"},
    TableTheme{ThemeId::Azure, "Theme (Azure)", Family::Wood, "cardTotalBackgroundBlue", "cardTotalBackgroundStretchBlue",
               "LevelBar", false, "rugFancy", "cardBackBlue", "blackjackTableBlue", "Labels/betCircleSilverWreath"},
    TableTheme{ThemeId::Crimson, "Theme (Crimson)", Family::Black, "cardTotalBackgroundRed", "cardTotalBackgroundStretchRed",
               "LevelBarBlack", true, "rugBlue", "cardBackRed", "blackjackTableRed", "Labels/betCircleGoldWreath"},
    TableTheme{ThemeId::Onyx, "Theme (Onyx)", Family::Black, "cardTotalBackgroundBlack", "cardTotalBackgroundStretchBlack",
               "LevelBarBlack", false, "rugBlack", "cardBackBlack", "blackjackTableBlack", "Labels/betCircleBlack"},
    TableTheme{ThemeId::Roseate, "Theme (Roseate)", Family::Wood, "cardTotalBackgroundPurple", "cardTotalBackgroundStretchPurple",
               "LevelBar", true, "rugGreen", "cardBackPurple", "blackjackTablePurple", "Labels/betCircleGoldWreathRose"},
};
// clang-format on

inline constexpr std::array kCardDesigns{
    CardDesign{"Theme (Classic Deck)", "Cards", ""},
    CardDesign{"Theme (Onyx Deck)", "CardsBlack", "cardBackBlack"},
    CardDesign{"Theme (LUX Deck)", "CardsLUX", "cardBackLUX"},
    CardDesign{"Theme (CMYK Deck)", "CardsCMYK", "cardBackCMYK"},
    CardDesign{"Theme (Vintage Deck)", "CardsVintage", "cardBackVintage"},
    CardDesign{"Theme (Wood Deck)", "CardsWood", "cardBackWood"},
    CardDesign{"Theme (NOX Deck)", "CardsNOX", "cardBackNOX"},
    CardDesign{"Theme (Minimal Deck)", "CardsMinimal", "cardBackMinimal"},
    CardDesign{"Theme (Casino Deck)", "CardsCasino", "", true},
    CardDesign{"Theme (Grandeur Deck)", "CardsGrandeur", "cardBackGrandeur"},
    CardDesign{"Theme (Gloom Deck)", "CardsShadow", "cardBackShadow"},
    CardDesign{"Theme (Feral Deck)", "CardsFeral", "cardBackFeral"},
    CardDesign{"Theme (Gilded Deck)", "CardsGilded", "cardBackGrandeur"},
};

inline constexpr std::array kChipSets{
    ChipSet{"Theme (Classic Chip)", "ChipsOriginal", "prizeColor"},
    ChipSet{"Theme (Onyx Chip)", "ChipsBlack", "prize", "ChipsBlack/Texture/blackChipOld"},
    ChipSet{"Theme (Legacy Chip)", "ChipsLegacy", "prizeColor"},
    ChipSet{"Theme (Timber Chip)", "ChipsWood", "prizeColor"},
    ChipSet{"Theme (Night Chip)", "ChipsNight", "prize"},
    ChipSet{"Theme (Standard Chip)", "ChipsStandard", "prizeColor"},
};

inline constexpr std::array<Money, 15> kChipDenominations{
    1,      5,       10,      50,        100,        500,         1'000,        10'000,
    50'000, 100'000, 500'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

// The player's choices. A stored number without a row gives the first row.
const TableTheme& StoredTableTheme(const platform::Preferences& prefs);
const CardDesign& StoredCardDesign(const platform::Preferences& prefs);
const ChipSet& StoredChipSet(const platform::Preferences& prefs);
/// The card design's own back, or else the table theme's.
std::string_view StoredCardBack(const platform::Preferences& prefs);

/// December and January.
bool IsChristmasSeason(platform::LocalTime now);
inline constexpr std::string_view kChristmasBetCircle = "Labels/betCircleChristmas";

}  // namespace services
