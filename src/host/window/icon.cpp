/*
 * Paints a picture and turns its premultiplied pixels into straight RGBA bytes: red 64 at alpha
 * 128 becomes 64 * 255 / 128 = 127.
 */
#include "host/window/icon.h"

#include <algorithm>

#include "art/pictures.h"

namespace host {

std::vector<std::uint8_t> PaintIcon(std::string_view name) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t pixel : art::PaintPicture(name, kIconSide, kIconSide).pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // The divisor is at least 1 because a fully transparent pixel has alpha 0.
        for (const int shift : {16, 8, 0})
            bytes.push_back((pixel >> shift & 255) * 255 / std::max(alpha, 1u));
        bytes.push_back(alpha);
    }
    return bytes;
}

}  // namespace host
