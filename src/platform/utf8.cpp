/*
 * Works in one pass and in place: `UpperCased` decodes and encodes the two-byte letters, and
 * `Capital` maps the code points between.
 */
#include "platform/utf8.h"

namespace platform {
namespace {

/// Of a letter of our languages that takes two bytes in UTF-8; its capital does too.
char32_t Capital(char32_t letter) {
    // The division sign lies among the small letters and would turn into the multiplication sign.
    if ((letter >= U'à' && letter <= U'þ' && letter != U'÷') || (letter >= U'а' && letter <= U'я'))
        return letter - 0x20;
    if (letter == U'ё') return U'Ё';
    return letter == U'ğ' || letter == U'ş' || letter == U'œ' ? letter - 1 : letter;
}

}  // namespace

std::string UpperCased(std::string_view text) {
    std::string upper(text);
    for (std::size_t at = 0; at < upper.size(); ++at) {
        const auto lead = static_cast<unsigned char>(upper[at]);
        // At the last byte this reads the string's terminating null, which continues nothing, so a
        // cut-off pair is left alone.
        const auto next = static_cast<unsigned char>(upper[at + 1]);
        if (lead >= 'a' && lead <= 'z') upper[at] = static_cast<char>(lead - 'a' + 'A');
        if ((lead & 0xe0) != 0xc0 || (next & 0xc0) != 0x80) continue;
        const char32_t capital = Capital((lead & 0x1fU) << 6 | (next & 0x3fU));
        upper[at] = static_cast<char>(0xc0 | capital >> 6);
        upper[++at] = static_cast<char>(0x80 | (capital & 0x3f));
    }
    return upper;
}

}  // namespace platform
