/*
 * Compares `UpperCased` with the expected text for known letters, other scripts and broken UTF-8,
 * where stray bytes must stay as they are.
 */
#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace platform {
namespace {

TEST(Utf8, UpperCasesTheLettersOfOurLanguagesAndKeepsEveryOtherByte) {
    using namespace std::string_literals;
    const struct {
        // A `std::string` holds the last row's zero byte and the `b` behind it.
        std::string text;
        std::string upper;
    } cases[] = {
        {"gift-2026 az", "GIFT-2026 AZ"},
        {"çöü ğş ıi", "ÇÖÜ ĞŞ ıI"},
        {"àéîõ÷þÿ œ", "ÀÉÎÕ÷Þÿ Œ"},
        {"подарок ёж", "ПОДАРОК ЁЖ"},
        {"Ğ Ş Œ Ё Я", "Ğ Ş Œ Ё Я"},
        {"促销コード", "促销コード"},
        {"a\xc3", "A\xc3"},
        {"\xc3z\xa7", "\xc3Z\xa7"},
        {"a\0b"s, "A\0B"s},
    };
    for (const auto& row : cases) EXPECT_EQ(UpperCased(row.text), row.upper) << row.text;
}

}  // namespace
}  // namespace platform
