/*
 * Packs a 64-bit number into Base64 text and back. Encode and Decode walk the same stream of bits
 * and both ask PlaceOf where a bit belongs, so the byte order is settled in one place.
 */
#include "services/long_preference.h"

#include <optional>

namespace services {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsInDigit = 6;
constexpr int kDigits = 11;

/// Where the `index`th bit of the Base64 stream lies in the number: bytes run upwards, their bits downwards.
constexpr int PlaceOf(int index) {
    // Index 0 gives 0 + 7 - 0 = 7, the top bit of the lowest byte; index 8 gives 8 + 7 - 0 = 15,
    // the top bit of the next.
    return index / 8 * 8 + 7 - index % 8;
}

std::string Encode(std::uint64_t value) {
    std::string text;
    for (int digit = 0; digit < kDigits; ++digit) {
        std::size_t bits = 0;
        for (int index = digit * kBitsInDigit; index < (digit + 1) * kBitsInDigit; ++index) {
            // Eleven digits hold 66 bits, so the last two are filled with 0. The test also keeps
            // the shift below 64, beyond which it would be undefined.
            bits = bits << 1 | (index < 64 ? value >> PlaceOf(index) & 1 : 0);
        }
        text += kAlphabet[bits];
    }
    return text + '=';
}

std::optional<std::uint64_t> Decode(std::string_view text) {
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const bool wellFormed = text.size() % 4 == 0 && text.size() - digits.size() <= 2 &&
                            digits.find_first_not_of(kAlphabet) == digits.npos;
    // The loop reads up to digit 63 / 6 = 10, so with fewer than 11 digits it would run past the
    // end. Longer text passes, and its further digits are ignored.
    if (!wellFormed || digits.size() < kDigits) return std::nullopt;
    std::uint64_t value = 0;
    for (int index = 0; index < 64; ++index) {
        const std::uint64_t bits = kAlphabet.find(digits[index / kBitsInDigit]);
        value |= (bits >> (kBitsInDigit - 1 - index % kBitsInDigit) & 1) << PlaceOf(index);
    }
    return value;
}

}  // namespace

std::int64_t GetLong(platform::Preferences& prefs, std::string_view key) {
    if (const auto value = Decode(prefs.GetString(key))) return static_cast<std::int64_t>(*value);
    SetLong(prefs, key, 0);
    return 0;
}

void SetLong(platform::Preferences& prefs, std::string_view key, std::int64_t value) {
    prefs.SetString(key, Encode(static_cast<std::uint64_t>(value)));
}

}  // namespace services
