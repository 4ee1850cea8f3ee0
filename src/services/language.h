#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/preferences.h"
#include "platform/user_locale.h"

namespace services {

/// The numbers are stored. `Unknown` stands for any other stored number.
enum class LanguageIndex {
    Turkish,
    English,
    Spanish,
    Portuguese,
    French,
    Russian,
    Chinese,
    Japanese,
    Unknown
};

inline constexpr int kLanguageCount = static_cast<int>(LanguageIndex::Unknown);

/// One value for each language, in the order of `LanguageIndex`.
template <typename T, LanguageIndex Fallback = LanguageIndex::English>
class PerLanguage {
public:
    constexpr PerLanguage(T turkish, T english, T spanish, T portuguese, T french, T russian, T chinese,
                          T japanese)
        : values_{turkish, english, spanish, portuguese, french, russian, chinese, japanese} {}

    constexpr const T& operator[](LanguageIndex language) const {
        return values_[static_cast<std::size_t>(language == LanguageIndex::Unknown ? Fallback : language)];
    }

private:
    std::array<T, kLanguageCount> values_;
};

/// A text that is English in an unknown language, and one that is Turkish.
using Localized = PerLanguage<std::string_view>;
using LocalizedOrTurkish = PerLanguage<std::string_view, LanguageIndex::Turkish>;

inline constexpr Localized kLanguageCodes{"tr", "en", "es", "pt", "fr", "ru", "zh", "ja"};

LanguageIndex StoredLanguage(const platform::Preferences& prefs);
/// Our nearest to the user's language.
LanguageIndex LanguageFor(const platform::Locale& locale);
/// The first follows the last.
LanguageIndex NextLanguage(LanguageIndex language);

/// `pattern` with "%1", "%2" and so on replaced by `values`.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace services
