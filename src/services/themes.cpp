/*
 * Turns the numbers stored for the player's looks into rows of the constant tables, and builds
 * chip picture names from a chip set's row.
 */
#include "services/themes.h"

#include "services/keys.h"

namespace services {
namespace {

template <typename Table>
const auto& StoredRow(const Table& table, const platform::Preferences& prefs, key::Key key) {
    // The range check keeps a bad number from indexing outside the table. With six chip sets, a
    // stored 5 gives the last row, while 6 or -1 gives row 0.
    const int stored = prefs.GetInt(key);
    return table[stored >= 0 && stored < std::ssize(table) ? stored : 0];
}

}  // namespace

std::string ChipSet::FeltPicture(Money value) const {
    return std::string(folder) + "/chip" + std::to_string(value);
}

std::string ChipSet::RackPicture(Money value) const {
    // Checked first, since such a set ignores the value. Without it, folder "ChipsWood" and value
    // 50 give "ChipsWood/Texture/chip50".
    if (!blankRackChip.empty()) return std::string(blankRackChip);
    return std::string(folder) + "/Texture/chip" + std::to_string(value);
}

const TableTheme& StoredTableTheme(const platform::Preferences& prefs) {
    return StoredRow(kTableThemes, prefs, key::kTheme);
}

const CardDesign& StoredCardDesign(const platform::Preferences& prefs) {
    return StoredRow(kCardDesigns, prefs, key::kCardTheme);
}

const ChipSet& StoredChipSet(const platform::Preferences& prefs) {
    return StoredRow(kChipSets, prefs, key::kChipTheme);
}

std::string_view StoredCardBack(const platform::Preferences& prefs) {
    const std::string_view own = StoredCardDesign(prefs).back;
    return own.empty() ? StoredTableTheme(prefs).cardBack : own;
}

bool IsChristmasSeason(platform::LocalTime now) {
    const int month = platform::Date::Of(now).month;
    return month == 12 || month == 1;
}

}  // namespace services
