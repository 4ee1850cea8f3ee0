/*
 * Builds a mailto link by filling a fixed English message with the game's and device's details and
 * percent-encoding that message for the URL.
 */
#include "menu/rules/support_mail.h"

namespace menu {
namespace {

// Works byte by byte, so a UTF-8 letter of several bytes becomes several escapes: "é", the bytes
// C3 A9, gives %C3%A9. A line break, byte 10, gives %0A, as 10 / 16 is 0 and 10 % 16 is 10, the
// digit A.
std::string EscapedForUrl(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr std::string_view kSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char character : text) {
        // A plain char may be signed, and a byte above 127 would then give a negative index into
        // kHexDigits.
        const auto byte = static_cast<unsigned char>(character);
        escaped += kSafe.find(character) != kSafe.npos
                       ? std::string{character}
                       : std::string{'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
    return escaped;
}

}  // namespace

std::string SupportMail(const std::string& address, const platform::Device& device,
                        std::string_view clientID) {
    if (address.empty()) return {};
    const std::string body = Fill(
        "The information below is anonymous. Please don't delete it.\n\n"
        "Game Version: %1\nSupport ID: %2\nDevice Model: %3\nDevice OS: %4\n\n",
        {device.AppVersion(), clientID, device.Model(), device.OperatingSystem()});
    return "mailto:" + address + "?subject=Blackjack%21 Support Request&body=" + EscapedForUrl(body);
}

}  // namespace menu
