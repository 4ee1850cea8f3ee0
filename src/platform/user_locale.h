#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The user's language and the way they write numbers and dates.
struct Locale {
    std::string language = "en";  ///< An ISO 639 code.
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    std::string dateSeparator = "/";

    /// From a name such as "pt_BR.UTF-8". One that we don't know gets the English conventions.
    static Locale FromName(std::string_view name);
};

}  // namespace platform
