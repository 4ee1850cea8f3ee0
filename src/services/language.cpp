/*
 * Turns stored numbers and device locales into a LanguageIndex, steps through the languages and
 * fills the numbered places in texts. Languages are cast to and from int, which relies on the enum
 * running from 0 without gaps and ending in Unknown.
 */
#include "services/language.h"

#include "services/keys.h"

namespace services {

LanguageIndex StoredLanguage(const platform::Preferences& prefs) {
    const int stored = prefs.GetInt(key::kLanguage);
    return stored >= 0 && stored < kLanguageCount ? static_cast<LanguageIndex>(stored)
                                                  : LanguageIndex::Unknown;
}

LanguageIndex LanguageFor(const platform::Locale& locale) {
    // Ukrainian has no entry in kLanguageCodes, so without this line it would end at English like
    // other unlisted languages.
    if (locale.language == "uk") return LanguageIndex::Russian;
    for (int index = 0; index < kLanguageCount; ++index) {
        const auto language = static_cast<LanguageIndex>(index);
        if (kLanguageCodes[language] == locale.language) return language;
    }
    return LanguageIndex::English;
}

LanguageIndex NextLanguage(LanguageIndex language) {
    const int next = static_cast<int>(language) + 1;
    return static_cast<LanguageIndex>(next < kLanguageCount ? next : 0);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // One digit is read, counting from 1: "%2" gives index 1, and "%10" is the first value
        // followed by a 0. A place without a value, or a "%" at the very end, stays in the text.
        const int index = pattern[at] == '%' && at + 1 < pattern.size() ? pattern[at + 1] - '1' : -1;
        if (index >= 0 && index < std::ssize(values)) {
            text += values.begin()[index];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

}  // namespace services
