/*
 * Turns typed text into a language choice or a one-time reward. RedeemPromoCode upper-cases the
 * text and handles language codes first; otherwise FindKind searches the downloaded lines, and the
 * code itself becomes the preference key that marks it as used. HandlePromoCode then reads the
 * kind as a cash bonus, a bankroll or a level.
 */
#include "menu/rules/promo_codes.h"

#include <charconv>
#include <optional>

#include "platform/utf8.h"
#include "services/earnings.h"
#include "services/long_preference.h"

namespace menu {
namespace {

constexpr Localized kLanguageCodes{"LANG-TR", "LANG-EN", "LANG-ES", "LANG-PR",
                                   "LANG-FR", "LANG-RU", "LANG-CH", "LANG-JP"};
/// A number up to this is a level, and a larger one a bankroll.
constexpr Money kHighestPromoLevel = 1000;

/// "CODE-KIND-TARGET"; further fields are ignored.
struct PromoCodeLine {
    std::string_view code;
    std::string_view kind;
    std::string_view target;

    static std::optional<PromoCodeLine> Parse(std::string_view line) {
        // A list with Windows line ends would otherwise give the target "All\r", which matches
        // nothing.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Two hyphens are the least that separate three fields. "GIFT-Cash-All" gives the code
        // GIFT, the kind Cash and the target All.
        if (std::ranges::count(line, '-') < 2) return std::nullopt;
        PromoCodeLine parsed;
        for (std::string_view* field : {&parsed.code, &parsed.kind, &parsed.target}) {
            *field = line.substr(0, line.find('-'));
            // The last field may have no hyphen after it. For "All" the step would be 4 with 3
            // characters left, so it is limited to the rest.
            line.remove_prefix(std::min(field->size() + 1, line.size()));
        }
        return parsed;
    }
};

/// 0 for anything but a whole number between blanks.
Money WholeNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For blank text the search finds nothing, and adding 1 to npos wraps round to 0, which leaves
    // an empty string and a result of 0.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // std::from_chars does not accept a leading plus. It also stops at the first wrong character,
    // so " +250 " gives 250 but "12a" gives 0, and a number too large for Money leaves 0 as well.
    if (text.starts_with('+')) text.remove_prefix(1);
    Money number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

PromoOutcome ChooseLanguage(platform::Preferences& prefs, std::string_view code) {
    for (int language = 0; language < services::kLanguageCount; ++language) {
        if (code != kLanguageCodes[static_cast<LanguageIndex>(language)]) continue;
        prefs.SetInt(key::kLanguage, language);
        return PromoOutcome::LanguageChosen;
    }
    return PromoOutcome::NoSuchLanguage;
}

/// That of the last line which offers `code` to this device.
std::optional<std::string_view> FindKind(const services::DataScript& data, std::string_view code) {
    const std::string device = data.GetEngine().prefs.GetString(key::kAnalyticsClientId);
    std::optional<std::string_view> kind;
    for (const std::string& text : data.promoCodes) {
        const auto line = PromoCodeLine::Parse(text);
        // The typed code is already in upper case, so a listed code with small letters cannot
        // match.
        if (line && line->code == code && (line->target == "All" || line->target == device))
            kind = line->kind;
    }
    return kind;
}

void HandlePromoCode(services::DataScript& data, BonusEconomy& economy, std::string_view kind) {
    platform::Preferences& prefs = data.GetEngine().prefs;
    const Money number = WholeNumber(kind);
    if (kind == "Cash" || kind == "CashBlackjack" || kind == "Blackjack122") {
        economy.WaitAndCelebrate();
    } else if (number > kHighestPromoLevel) {
        services::SetLong(prefs, key::kChips, number);
        services::SendInfo(data);
    } else if (number > 0) {
        // A kind of 1000 sets the level and 1001 the bankroll. Only the stored level changes here;
        // Payout keeps using currentLevel until ReadLevel runs.
        prefs.SetInt(key::kLevel, services::ToInt(number));
    }
}

}  // namespace

PromoOutcome RedeemPromoCode(services::DataScript& data, BonusEconomy& economy, std::string_view typed) {
    platform::Preferences& prefs = data.GetEngine().prefs;
    const std::string code = platform::UpperCased(typed);
    // Language codes leave before the check for use, so they can be entered repeatedly. Any text
    // that contains LANG ends here, even if the list offers it.
    if (code.find("LANG") != code.npos) return ChooseLanguage(prefs, code);
    if (prefs.GetInt(code) == 1) return PromoOutcome::AlreadyUsed;

    // The code becomes a key, which must not be one that holds something else.
    const auto kind = FindKind(data, code);
    // A key that holds another number, or a value that is not an integer, belongs to something
    // else and must not be overwritten.
    if (!kind || prefs.GetInt(code) != 0 || prefs.HasKey(code) != prefs.HasInt(code))
        return PromoOutcome::Invalid;
    prefs.SetInt(code, 1);
    data.SendEvent(kMonetizationEvent, Fill("Promo Code: %1 | %2", {code, *kind}), "Promo Code");
    HandlePromoCode(data, economy, *kind);
    return PromoOutcome::Applied;
}

}  // namespace menu
