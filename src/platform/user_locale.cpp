#include "platform/user_locale.h"

#include <algorithm>

namespace platform {
namespace {

struct Conventions {
    std::string_view name;
    const char* group;
    const char* decimal;
    const char* date;
};

constexpr const char* kSpace = "\u00a0";

// Our own table, since the day records are keyed by it and must not change with the installed locales.
// A country's row stands before its language's.
constexpr Conventions kConventions[] = {
    {"de_CH", "’", ".", "."},    {"es_MX", ",", ".", "/"},    {"es_US", ",", ".", "/"},
    {"fr_CA", kSpace, ",", "-"}, {"fr_CH", kSpace, ",", "."}, {"pt_PT", kSpace, ",", "/"},
    {"cs", kSpace, ",", "."},    {"da", ".", ",", "."},       {"de", ".", ",", "."},
    {"el", ".", ",", "/"},       {"es", ".", ",", "/"},       {"fi", kSpace, ",", "."},
    {"fr", kSpace, ",", "/"},    {"id", ".", ",", "/"},       {"it", ".", ",", "/"},
    {"nb", kSpace, ",", "."},    {"nl", ".", ",", "-"},       {"pl", kSpace, ",", "."},
    {"pt", ".", ",", "/"},       {"ro", ".", ",", "."},       {"ru", kSpace, ",", "."},
    {"sv", kSpace, ",", "-"},    {"tr", ".", ",", "."},       {"uk", kSpace, ",", "."},
};

}  // namespace

Locale Locale::FromName(std::string_view name) {
    std::string place(name.substr(0, name.find_first_of(".@")));
    std::ranges::replace(place, '-', '_');
    const std::string language = place.substr(0, place.find('_'));
    for (const Conventions& row : kConventions) {
        if (row.name == place || row.name == language) return {language, row.group, row.decimal, row.date};
    }
    return {language};
}

}  // namespace platform
